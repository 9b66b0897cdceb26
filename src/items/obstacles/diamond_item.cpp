/*
 * Keeps a diamond whose doors switch between open and closed at each explosion it hears of.
 * ExplosionOccured leads through SwitchState to UpdateView, which sets the flag that TryExplode
 * tests and then starts the door animation in a routine. The flag, not the animation, decides
 * whether a hit counts. A breaking hit marks the diamond destroyed, after which it neither
 * switches nor accepts hits. BuildDiamond assembles the sprites and animator that the other
 * methods reach through handles.
 */
#include "items/obstacles/diamond_item.h"

#include "board/core/cell.h"
#include "board/core/item_description.h"
#include "board/core/sprite_slot.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/time/time.h"
#include "items/item_effects.h"
#include "items/item_templates.h"
#include "items/obstacles/item_animation.h"

#include <string>

namespace items {
namespace {

constexpr float kDoorSeconds = 0.3f;
constexpr engine::Color kDoorsShut = engine::Color::White();
// White with zero alpha, so the fade changes opacity without tinting the doors.
constexpr engine::Color kDoorsGone{1.0f, 1.0f, 1.0f, 0.0f};

// The doors fade away as the gem swells out, or come back as it settles behind them.
engine::AnimationClip DoorsClip(bool open) {
    // Opening scales from 0.8 to 1.12 at 0.18 s (0.3 * 0.6), then back to 1.0 at 0.3 s; closing
    // shrinks from 1.0 to 0.9. The colour runs over the same time in the opposite sense for the
    // two cases.
    return {.length = kDoorSeconds,
            .scale = open ? std::vector<engine::FloatKey>{{0.0f, 0.8f},
                                                          {kDoorSeconds * 0.6f, 1.12f},
                                                          {kDoorSeconds, 1.0f}}
                          : std::vector<engine::FloatKey>{{0.0f, 1.0f}, {kDoorSeconds, 0.9f}},
            .color = {{0.0f, open ? kDoorsShut : kDoorsGone},
                      {kDoorSeconds, open ? kDoorsGone : kDoorsShut}}};
}

}  // namespace

bool DiamondItem::TryExplode() {
    // A broken diamond refuses before the base class is asked, so it cannot break twice.
    if (IsDestroyed() || !Item::TryExplode()) return false;
    // A booster about to hit it breaks it, doors or not.
    const bool byBooster = ToBeExplodedBy() != board::ExplodeReason::None;
    // The booster mark is used up by this hit, so it cannot force the doors on a later one.
    if (byBooster) SetToBeExplodedBy(board::ExplodeReason::None);
    // The base class has accepted the hit by now, but closed doors still absorb it without a
    // change of state.
    if (!byBooster && !_canBeExploded) return false;
    SetDestroyed();
    return true;
}

void DiamondItem::ExplosionOccured(int /*moveCount*/) {
    if (!IsDestroyed()) SwitchState();
}

void DiamondItem::SwitchState() {
    // FrameItem::ExtractSubItem stamps the item it frees with the current frame number. A diamond
    // let out by a blast thus keeps its doors as they were for that blast and starts switching
    // from a later frame.
    if (CurrentCell() == nullptr || MasterItemExplode() == engine::Time::FrameCount()) return;
    UpdateView(!_canBeExploded, true);
}

void DiamondItem::UpdateView(bool open, bool playParticle) {
    // Set before any animation, so a hit that lands while the doors are still moving already
    // follows the new state.
    _canBeExploded = open;
    if (playParticle) {
        PlayItemParticle(ParticleTemplate::DiamondTransformParticle, transform().Position());
        PlayItemSound(shell::AudioTag::ItemDiamond1);
    }
    // A switch may come before the last routine has ended; stopping it keeps it from clearing the
    // id of the new one.
    if (_routine != 0) StopRoutine(_routine);
    _routine = 0;
    if (!IsActiveAndEnabled()) {
        // Not yet in play (a template being made): the final look at once.
        if (engine::Animator* animator = _currentAnimator.Get()) {
            animator->Play(open ? kOpenState : kCloseState, 1.0f);
        }
        return;
    }
    _routine = StartRoutine(PlayDoors(open, playParticle));
}

engine::Routine DiamondItem::PlayDoors(bool open, bool fromStart) {
    if (engine::Animator* animator = _currentAnimator.Get()) {
        // The second argument is the point in the clip to start from: 0 plays it through, 1 goes
        // straight to its end.
        animator->Play(open ? kOpenState : kCloseState, fromStart ? 0.0f : 1.0f);
    }
    // The wait puts the reset after UpdateView has stored the routine's id. Clearing it before the
    // wait could be undone by that store, leaving the id of a finished routine behind.
    co_await engine::NextFrame{};
    _routine = 0;
}

void DiamondItem::ChangeSorting(board::Sorting sorting) {
    const board::Cell* cell = CurrentCell();
    // Columns further right get lower orders. With a base order of 100 in column 3, the case gets
    // 107, the inside 108, the gem 109, the glint 110 and both doors 111. Without a cell the base
    // order is used as it is.
    const int a = cell != nullptr ? sorting.Order + kColumnOrderBase - cell->X() : sorting.Order;
    ExplodeAwareItem::ChangeSorting({sorting.LayerId, a});
    const auto put = [&sorting](const engine::Handle<board::SpriteSlot>& slot, int order) {
        if (board::SpriteSlot* sprite = slot.Get()) sprite->SetSorting({sorting.LayerId, order});
    };
    put(_openSpriteRenderer, a + 1);
    put(_diamondSpriteRenderer, a + 2);
    put(_doorSpriteRenderer2, a + 3);
    put(_doorSpriteRenderer, a + 4);
    put(_doorSpriteRenderer1, a + 4);
}

void DiamondItem::SetRenderers(Renderers renderers, engine::Animator& animator) {
    _openSpriteRenderer = renderers.open;
    _diamondSpriteRenderer = renderers.diamond;
    _doorSpriteRenderer = renderers.door;
    _doorSpriteRenderer1 = renderers.door1;
    _doorSpriteRenderer2 = renderers.door2;
    _currentAnimator = animator;
}

void DiamondItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemDiamond2);
}

void DiamondItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::DiamondExplosionParticle, transform().Position());
}

namespace {

board::SpriteSlot& AddPart(engine::GameObject& parent, std::string name, std::string_view sprite) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent);
    auto& slot = object.AddComponent<board::SpriteSlot>();
    slot.SetSpritePath(sprite);
    return slot;
}

void BuildDiamond(engine::GameObject& object) {
    auto& diamond = BuildSpriteItem<DiamondItem>(object, DiamondItem::kCaseSprite);
    engine::GameObject& root = diamond.RelativeContainer();
    board::SpriteSlot& open = AddPart(root, "OpenSpriteRenderer", DiamondItem::kInsideSprite);
    board::SpriteSlot& gem = AddPart(root, "DiamondSpriteRenderer", DiamondItem::kGemSprite);
    board::SpriteSlot& glint = AddPart(root, "DoorSpriteRenderer2", DiamondItem::kGlintSprite);
    board::SpriteSlot& left = AddPart(root, "DoorSpriteRenderer", DiamondItem::kLeftDoorSprite);
    board::SpriteSlot& right = AddPart(root, "DoorSpriteRenderer1", DiamondItem::kRightDoorSprite);
    // The animator swells the gem; the doors take the colour it drives.
    auto& animator = gem.gameObject().AddComponent<engine::Animator>();
    animator.SetController(
        {.states = {{.name = std::string(kIdleState)},
                    {.name = std::string(DiamondItem::kOpenState), .clip = DoorsClip(true)},
                    {.name = std::string(DiamondItem::kCloseState), .clip = DoorsClip(false)}}});
    const engine::Handle<board::SpriteSlot> leftDoor(left);
    const engine::Handle<board::SpriteSlot> rightDoor(right);
    // The sink can outlive a door, so it holds handles and skips a door that is gone.
    animator.SetColorSink([leftDoor, rightDoor](engine::Color color) {
        if (board::SpriteSlot* door = leftDoor.Get()) door->SetColor(color);
        if (board::SpriteSlot* door = rightDoor.Get()) door->SetColor(color);
    });
    diamond.SetRenderers(
        {.open = open, .diamond = gem, .door = left, .door1 = right, .door2 = glint}, animator);
    diamond.AfterPoolInit();
}

}  // namespace

board::Item* MakeDiamondItem(const board::ItemDescription& description,
                             engine::GameObject& container) {
    // Built on the first call and shared by all later ones.
    static const engine::Prefab prefab("DiamondItem", BuildDiamond);
    auto* diamond = prefab.Instantiate(&container).GetComponent<DiamondItem>();
    if (diamond != nullptr) {
        // Without the effect, the starting look appears with no sound or particle.
        diamond->UpdateView(description.TiledEditorId != board::TiledEditorId::DiamondClose, false);
    }
    return diamond;
}

}  // namespace items
