/*
 * Counts hits on a hanging pinata, swings it and bursts it on the third. A hit comes in two steps:
 * the inform call stores its direction and whether it repeats an earlier one, and TryExplode then
 * reads both, so the inform call has to come first. The first two counted hits change the donkey's
 * look after a short delay and return false; the third plays the burst and returns true. Exploding
 * and collecting share one flag, so only the first of them goes ahead.
 */
#include "items/multicell/giant_pinata_item.h"

#include "board/core/cell.h"
#include "board/panel/image_library_tables.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "items/item_effects.h"
#include "items/layer_sprites.h"

#include <algorithm>

namespace items {
namespace {

constexpr float kSwingDegrees = 14.0f;
constexpr float kSwingOutSeconds = 0.12f;
constexpr float kSwingBackSeconds = 0.28f;
constexpr float kDonkeyLookDelaySeconds = 0.1f;
constexpr float kFinalParticleSeconds = 1.5f;
// Where the donkey hangs in the square, from the master's centre.
constexpr engine::Vec3 kDonkeyOffset{0.5f, 0.45f, 0.0f};

}  // namespace

GiantPinataItem::Swing GiantPinataItem::SwingFrom(board::Direction from) {
    // The donkey swings away from the side that was hit. Right, the diagonals and None all end in
    // the default and swing it left.
    switch (from) {
        case board::Direction::Left:
            return Swing::Right;
        case board::Direction::Down:
            return Swing::Up;
        case board::Direction::Up:
            return Swing::Down;
        default:
            return Swing::Left;
    }
}

bool GiantPinataItem::PartTakesShadow(const PartItem& part) const {
    // These two parts are the top row of the square.
    return part.PositionRelativeToMaster() == board::Direction::Up ||
           part.PositionRelativeToMaster() == board::Direction::RightUp;
}

void GiantPinataItem::InformFromPart(PartItem& part, board::SpecialItem* specialItem,
                                     board::Direction from) {
    // A hit straight on a part comes from the part's side of the square.
    if (from == board::Direction::None && part.CurrentCell() != nullptr) {
        // For example, a direct hit on the upper part counts as coming from Up and swings the
        // donkey down.
        from = part.PositionRelativeToMaster();
    }
    InformToBeExplodedBySpecialItem(specialItem, from);
}

void GiantPinataItem::InformToBeExplodedBySpecialItem(board::SpecialItem* specialItem,
                                                      board::Direction from) {
    _lastDirection = from;
    // Kept until the next inform call, so TryExplode refuses every try that follows a repeated
    // hit.
    _justExploded = _repeats.IsRepeat(ActivationOf(specialItem), engine::Time::Now());
}

bool GiantPinataItem::TryExplode() {
    if (_justExploded) return false;
    // The base check comes before the count, so a try it refuses is not counted as a hit.
    if (!Item::TryExplode() || _exploded) return false;
    ++_explodeNo;
    // A hit starts a swing when none is playing. The second hit may also cut in on the swing that
    // the first one started, which is what a state of 1 stands for.
    if (_direction == Swing::None || (_state == 1 && _explodeNo == 2)) {
        _state = _explodeNo;
        StartSwing(SwingFrom(_lastDirection));
    }
    if (_explodeNo < kHitsToBurst) {
        PlayItemSound(shell::AudioTag::ItemGiantPinata_1_2);
        const engine::Handle<GiantPinataItem> self(*this);
        engine::Sequence later = engine::MakeSequence();
        later.AppendInterval(kDonkeyLookDelaySeconds)
            .AppendCallback([self] {
                if (GiantPinataItem* pinata = self.Get()) pinata->ShowDonkeyLook();
            })
            .BindTo(gameObject());
        // The hit was counted, but false keeps the pinata on the board.
        return false;
    }
    _exploded = true;
    PlayFinalParticle();
    return true;
}

void GiantPinataItem::PlaySwingParticle(Swing swing) {
    const std::pair<Swing, engine::ParticleSystem*> particles[] = {
        {Swing::Down, _particles.toDown.Get()},
        {Swing::Left, _particles.toLeft.Get()},
        {Swing::Right, _particles.toRight.Get()},
        {Swing::Up, _particles.toUp.Get()}};
    // Switches off the confetti of the other directions, so that just the one for this swing
    // shows.
    for (const auto& [which, particle] : particles) {
        if (particle == nullptr) continue;
        if (which == swing) {
            particle->gameObject().SetActive(true);
            particle->Play();
        } else if (particle->gameObject().ActiveSelf()) {
            particle->gameObject().SetActive(false);
        }
    }
}

void GiantPinataItem::PlayFinalParticle() {
    engine::ParticleSystem* burst = _particles.final.Get();
    if (burst == nullptr) return;
    // It outlives the pinata: it leaves for the item container and goes once it has played.
    engine::GameObject& object = burst->gameObject();
    object.SetParent(gameObject().Parent(), true);
    object.SetActive(true);
    burst->Play();
    const engine::Handle<engine::GameObject> played(object);
    engine::Sequence cleanUp = engine::MakeSequence();
    // Bound to the burst's own object and not to the pinata, whose removal would otherwise take
    // the clean-up with it.
    cleanUp.AppendInterval(kFinalParticleSeconds)
        .AppendCallback([played] {
            if (engine::GameObject* done = played.Get()) engine::Destroy(*done);
        })
        .BindTo(object);
}

void GiantPinataItem::ShowDonkeyLook() {
    board::SpriteSlot* donkey = _donkey.Get();
    const LayerSprites looks = LibrarySet(board::LibrarySpriteSet::GiantPinata);
    if (donkey == nullptr || looks.empty()) return;
    // Read when the delay ends, so two hits within 0.1 s both show the second hit's look. With
    // only two looks the entry stops at 1.
    const auto entry =
        static_cast<std::size_t>(std::min({_explodeNo, 2, static_cast<int>(looks.size()) - 1}));
    donkey->SetSpritePath(looks[entry]);
}

void GiantPinataItem::StartSwing(Swing swing) {
    board::SpriteSlot* donkey = _donkey.Get();
    _direction = swing;
    PlaySwingParticle(swing);
    if (donkey == nullptr) {
        // Without a donkey no sequence will run to reset the direction, so it is reset here.
        _direction = Swing::None;
        return;
    }
    // Right and up turn to -14 degrees, then to 5.6, then to 0; left and down mirror this. The
    // three steps take 0.68 s together.
    const float degrees =
        swing == Swing::Right || swing == Swing::Up ? -kSwingDegrees : kSwingDegrees;
    const engine::Handle<GiantPinataItem> self(*this);
    // A swing still running is finished first, so that two sequences don't turn the donkey at
    // once.
    if (_swing.IsActive()) _swing.Complete();
    _swing = engine::MakeSequence();
    _swing.Append(engine::RotateTween(donkey->gameObject(), degrees, kSwingOutSeconds))
        .Append(engine::RotateTween(donkey->gameObject(), -degrees * 0.4f, kSwingBackSeconds))
        .Append(engine::RotateTween(donkey->gameObject(), 0.0f, kSwingBackSeconds))
        .BindTo(gameObject())
        .OnComplete([self] {
            if (GiantPinataItem* pinata = self.Get()) pinata->_direction = Swing::None;
        });
}

void GiantPinataItem::StartExplode() {
    // Each part passes this call on to the master, so one blast over several cells can arrive more
    // than once.
    if (_inExplode) return;
    _inExplode = true;
    MultiCellItem::StartExplode();
}

void GiantPinataItem::StartCollect() {
    // Shares its flag with StartExplode: once either has begun, the other does nothing.
    if (_inExplode) return;
    _inExplode = true;
    MultiCellItem::StartCollect();
}

void GiantPinataItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemGiantPinata_3);
}

void GiantPinataItem::ChangeSorting(board::Sorting sorting) {
    // Kept for GetSorting and for the collect request, which both need the item's own sorting
    // without the donkey's offset.
    _sorting = sorting;
    SpriteBasedItem::ChangeSorting(sorting);
    if (board::SpriteSlot* donkey = _donkey.Get()) {
        donkey->SetSorting({sorting.LayerId, sorting.Order + kDonkeyOrderOffset});
    }
}

board::CollectRequest GiantPinataItem::GetCollectItem() {
    board::CollectRequest request = MultiCellItem::GetCollectItem();
    // The collected item starts where the donkey hangs and at its order: an item order of 10 gives
    // 280.
    request.sorting = {_sorting.LayerId, _sorting.Order + kDonkeyOrderOffset};
    request.position = transform().Position() + kDonkeyOffset;
    return request;
}

}  // namespace items
