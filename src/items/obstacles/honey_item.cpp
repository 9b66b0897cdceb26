/*
 * Gives honey two stages: the first accepted hit turns the drop into a cube that no longer falls,
 * and the second breaks it. TryExplode makes that change and starts the burst animation. The
 * animation's events travel by name through the callback set in BuildHoney to the controller,
 * which moves the honey to the front and later to the back again. AfterPoolInit returns everything
 * to the drop stage.
 */
#include "items/obstacles/honey_item.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/item_description.h"
#include "board/panel/image_library_tables.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

#include <string>
#include <string_view>

namespace items {
namespace {

constexpr float kBurstSeconds = 0.35f;
constexpr float kBurstPeak = 1.2f;
constexpr std::string_view kStartedEvent = "BurstAnimationStarted";
constexpr std::string_view kEndedEvent = "BurstAnimationEnded";

}  // namespace

void HoneyItem::AfterPoolInit() {
    SpriteBasedItem::AfterPoolInit();
    // Undoes what an earlier use may have left: the cube stage, its sprite, a running burst and a
    // front sorting.
    _canFall = true;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetSpritePath(kDropSprite);
    if (engine::Animator* animator = _currentItemAnimator.Get()) animator->Play(kIdleState);
    SendToBack();
}

bool HoneyItem::TryExplode() {
    if (!Item::TryExplode()) return false;
    // The flag also marks the stage: true means still a drop, so a false value here means the cube
    // is being hit and the honey goes.
    if (!_canFall) return true;
    // Cleared at the first hit, so the next accepted one takes the return above. This hit ends in
    // false because the honey stays on the board.
    _canFall = false;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        sprite->SetSpritePath(
            board::kLibrarySpritePaths[static_cast<std::size_t>(board::LibrarySprite::HoneyCube)]
                .path);
    }
    const board::Cell* cell = CurrentCell();
    // The cell's position is preferred, as the honey's own may be off the cell while it falls;
    // without a cell its own has to do.
    PlayItemParticle(ParticleTemplate::HoneyTransformParticle,
                     cell != nullptr ? cell->GetFrozenPosition() : transform().Position());
    if (engine::Animator* animator = _currentItemAnimator.Get()) animator->Play(kBurstState);
    PlayItemSound(shell::AudioTag::ItemHoneyBreak);
    return false;
}

void HoneyItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemHoneyExplode);
}

void HoneyItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::HoneyExplodeParticle, transform().Position());
}

void HoneyItemAnimationController::BurstAnimationStarted() {
    if (HoneyItem* honey = _honey.Get()) honey->BringToFront();
}

void HoneyItemAnimationController::BurstAnimationEnded() {
    // Pairs with the start event; without it the honey would stay in front after its burst.
    if (HoneyItem* honey = _honey.Get()) honey->SendToBack();
}

namespace {

void BuildHoney(engine::GameObject& object) {
    auto& honey = BuildSpriteItem<HoneyItem>(object, HoneyItem::kDropSprite);
    auto& relay = honey.RelativeContainer().AddComponent<HoneyItemAnimationController>();
    relay.SetHoney(honey);
    // The callback is kept by the animator, so it holds a handle and does nothing once the
    // controller is gone.
    const engine::Handle<HoneyItemAnimationController> handle(relay);
    engine::Animator& animator =
        AddItemAnimator(honey,
                        {{.name = std::string(HoneyItem::kBurstState),
                          .clip = PopClip(kBurstSeconds, kBurstPeak, kStartedEvent, kEndedEvent)}},
                        [handle](std::string_view name) {
                            HoneyItemAnimationController* controller = handle.Get();
                            if (controller == nullptr) return;
                            if (name == kStartedEvent) controller->BurstAnimationStarted();
                            if (name == kEndedEvent) controller->BurstAnimationEnded();
                        });
    honey.SetAnimator(animator);
    // Comes after the animator is set, since it plays the idle state on it.
    honey.AfterPoolInit();
}

}  // namespace

board::Item* MakeHoneyItem(const board::ItemDescription& /*description*/,
                           engine::GameObject& container) {
    static const engine::Prefab prefab("HoneyItem", BuildHoney);
    return prefab.Instantiate(&container).GetComponent<HoneyItem>();
}

}  // namespace items
