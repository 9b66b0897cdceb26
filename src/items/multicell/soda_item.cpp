/*
 * Takes one bottle out of the crate for each hit that counts, until none is left. A neighbour
 * match or a special item first records its kind of hit in the item's flags, and ExplodeBy then
 * acts on them, so that call has to come before the explode. BottleToRemove turns the flags into
 * an index in _availableBottles, the one list that matching, wobbling and sorting all read.
 */
#include "items/multicell/soda_item.h"

#include "board/core/level.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/random.h"
#include "items/item_effects.h"

#include <algorithm>

namespace items {
namespace {

constexpr engine::Vec3 kMiddle{0.5f, 0.5f, 0.0f};
constexpr float kShakeSeconds = 0.16f;

}  // namespace

// Steps of ten keep the bottles apart: one with two pictures and its fizz takes only three orders
// above its offset.
int SodaItem::SortingOffsetOf(board::MatchType color) {
    switch (color) {
        case board::MatchType::Green:
            return 30;
        case board::MatchType::Blue:
        case board::MatchType::Yellow:
            return 20;
        default:
            return 10;
    }
}

void SodaItem::Init(int bottleCount, std::vector<Bottle> bottles) {
    _availableBottles.clear();
    for (Bottle& bottle : bottles) {
        // Any count below five leaves out just the purple bottle, so four remain.
        const bool kept = bottleCount >= 5 || bottle.color != board::MatchType::Purple;
        if (kept) {
            _availableBottles.push_back(bottle);
        } else if (SodaBottle* left = bottle.bottle.Get()) {
            left->Remove();
            engine::Destroy(left->gameObject());
        }
    }
}

bool SodaItem::HasBottle(board::MatchType color) const {
    return std::ranges::any_of(_availableBottles,
                               [color](const Bottle& bottle) { return bottle.color == color; });
}

SodaBottle* SodaItem::BottleOf(board::MatchType color) const {
    const auto found = std::ranges::find(_availableBottles, color, &Bottle::color);
    return found != _availableBottles.end() ? found->bottle.Get() : nullptr;
}

// More than a question: a yes also stores the colour for BottleToRemove and clears what an earlier
// special item left, so this hit is neither skipped nor random. A no changes nothing.
bool SodaItem::CanExplodeDueToExplodeInNeigbour(board::MatchType source) const {
    if (!HasBottle(source)) return false;
    _shouldSkipExplode = false;
    _explodedBySpecialItem = false;
    _removedType = source;
    return true;
}

void SodaItem::InformToBeExplodedBySpecialItem(board::SpecialItem* specialItem,
                                               board::Direction /*from*/) {
    _shouldSkipExplode = _repeats.IsRepeat(ActivationOf(specialItem), engine::Time::Now());
    if (!_shouldSkipExplode) _explodedBySpecialItem = true;
}

// A match takes the bottle of its colour. A special item or booster, or a colour no longer in the
// crate, takes a random one.
std::optional<std::size_t> SodaItem::BottleToRemove() {
    if (_availableBottles.empty()) return std::nullopt;
    if (!_explodedBySpecialItem) {
        const auto chosen = std::ranges::find(_availableBottles, _removedType, &Bottle::color);
        if (chosen != _availableBottles.end()) {
            return static_cast<std::size_t>(chosen - _availableBottles.begin());
        }
    }
    _explodedBySpecialItem = false;
    return static_cast<std::size_t>(
        engine::Random().Range(0, static_cast<int>(_availableBottles.size())));
}

bool SodaItem::ExplodeBy(board::Item& hitItem) {
    const std::int64_t frame = engine::Time::FrameCount();
    // A blast can strike several of the four cells in one frame; only the first strike gets
    // through.
    if (_lastExplodeFrame == frame) return false;
    _lastExplodeFrame = frame;
    if (_isExploded) return false;
    if (_shouldSkipExplode) {
        _shouldSkipExplode = false;
        return false;
    }
    const std::optional<std::size_t> index = BottleToRemove();
    if (!index) return false;
    // Copied, since erase would leave a reference pointing at another bottle. Erasing before the
    // loop below keeps the removed bottle from wobbling.
    const Bottle removed = _availableBottles[*index];
    _availableBottles.erase(_availableBottles.begin() + static_cast<std::ptrdiff_t>(*index));
    board::Level* level = CurrentLevel();
    if (level != nullptr) level->DecreaseGoal(board::ItemType::Soda);

    engine::Vec3 position = transform().Position() + kMiddle;
    for (const Bottle& left : _availableBottles) {
        if (SodaBottle* bottle = left.bottle.Get()) bottle->PlayShakeAnimation();
    }
    if (SodaBottle* bottle = removed.bottle.Get()) {
        // Read before the bottle is destroyed; without a bottle object the burst plays at the
        // middle of the square.
        position = bottle->transform().Position();
        bottle->Remove();
        engine::Destroy(bottle->gameObject());
    }
    ShakeStack(kShakeSeconds);
    PlayItemSound(shell::AudioTag::Soda1);
    PlayItemParticle(ParticleTemplate::SodaBottleParticleExplosion, position, removed.color);

    RaiseBoosterHitScore(hitItem);
    // True only for the last bottle; from then on every hit is refused above.
    if (_availableBottles.empty()) _isExploded = true;
    return _isExploded;
}

void SodaItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemCanClear);
}

void SodaItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::SodaItemExplodeParticle, transform().Position() + kMiddle);
}

void SodaItem::ChangeSorting(board::Sorting sorting) {
    SpriteBasedItem::ChangeSorting(sorting);
    if (board::SpriteSlot* front = _front.Get()) {
        front->SetSorting({sorting.LayerId, sorting.Order + kFrontOrderOffset});
    }
    for (const Bottle& bottle : _availableBottles) {
        if (SodaBottle* present = bottle.bottle.Get()) {
            present->Sort(sorting, SortingOffsetOf(bottle.color));
        }
    }
}

}  // namespace items
