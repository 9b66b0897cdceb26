/*
 * Builds and drives the blob that is seen while a jelly grows into a neighbouring cell. The owner
 * sets the master and DisplaySortNo first, then calls SetDirection, which plays one of four clips.
 * The clip's events come back through the animator's handler: the one at its start raises the blob
 * to the front, the one at its end stops the clip and tells the master. The master then hides the
 * waiter and returns it to the pool.
 */
#include "items/jelly/jelly_animator_waiter.h"

#include "board/core/defined_sorting.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/sorting_layers.h"
#include "items/jelly/jelly_item.h"
#include "items/obstacles/item_animation.h"

#include <array>
#include <string>

namespace items {
namespace {

constexpr std::string_view kDisplayAtFront = "DisplayAtFront";
constexpr std::string_view kInformAnimationEnded = "InformAnimationEnded";
constexpr std::string_view kSpreadSprite = "sprites/jelly/jelly.svg";
// The blob starts on the jelly and reaches half a cell out, towards the side it grows to.
constexpr float kReach = 0.5f;
// In the order of the direction codes, from kLeft to kDown; kGrowDegrees must keep the same order,
// as both are read with one index.
constexpr std::array<std::string_view, 4> kGrowStates{
    "Base Layer.JellyGrowLeft", "Base Layer.JellyGrowUp", "Base Layer.JellyGrowRight",
    "Base Layer.JellyGrowDown"};
constexpr std::array<float, 4> kGrowDegrees{180.0f, 90.0f, 0.0f, 270.0f};

// One idle state and four growth clips that differ only in name and angle. Each swells from 0.4 to
// 1.05 at 60% of the growth time, then settles at 0.8. The two equal rotation keys hold the arm
// still for the whole clip.
engine::AnimatorController SpreadController() {
    engine::AnimatorController controller;
    controller.states.push_back({.name = std::string(kIdleState)});
    const float t = JellyItem::kGrowthSeconds;
    for (std::size_t i = 0; i < kGrowStates.size(); ++i) {
        controller.states.push_back(
            {.name = std::string(kGrowStates[i]),
             .clip = {.length = t,
                      .scale = {{0.0f, 0.4f}, {t * 0.6f, 1.05f}, {t, 0.8f}},
                      .rotation = {{0.0f, kGrowDegrees[i]}, {t, kGrowDegrees[i]}},
                      .events = {{0.0f, std::string(kDisplayAtFront)},
                                 {t, std::string(kInformAnimationEnded)}}}});
    }
    return controller;
}

void BuildWaiter(engine::GameObject& object) {
    auto& waiter = object.AddComponent<JellyAnimatorWaiter>();
    engine::GameObject& arm = engine::CreateGameObject("SpreadAnimator", &object);
    engine::GameObject& blob = engine::CreateGameObject("SpreadingSprite", &arm);
    // The blob sits off the arm's centre, so turning the arm swings it round: at 90 degrees it
    // lies above the jelly, at 180 to its left.
    blob.transform().SetLocalPosition({kReach, 0.0f, 0.0f});
    auto& sprite = blob.AddComponent<board::SpriteSlot>();
    sprite.SetSpritePath(kSpreadSprite);
    auto& animator = arm.AddComponent<engine::Animator>();
    animator.SetController(SpreadController());
    // Held as a handle, so an event that comes after the waiter is gone does nothing.
    const engine::Handle<JellyAnimatorWaiter> handle(waiter);
    animator.SetEventHandler([handle](std::string_view name) {
        JellyAnimatorWaiter* target = handle.Get();
        if (target == nullptr) return;
        if (name == kDisplayAtFront) target->DisplayAtFront();
        if (name == kInformAnimationEnded) target->InformAnimationEnded();
    });
    // Must come before HideIt, which reaches the sprite through the handle stored here.
    waiter.Setup(sprite, animator);
    waiter.HideIt();
}

}  // namespace

void JellyAnimatorWaiter::Setup(board::SpriteSlot& spreadingSprite,
                                engine::Animator& spreadAnimator) {
    _spreadingSprite = spreadingSprite;
    _spreadAnimator = spreadAnimator;
}

// The master is dropped without being told, so a growth cut off this way does not call its
// AnimationEnded.
void JellyAnimatorWaiter::OnDisable() {
    // Back in its pool (a new board): it grows nothing any more.
    _masterJelly = {};
    _direction = kEnded;
    if (engine::Animator* animator = _spreadAnimator.Get()) animator->Play(kIdleState);
}

void JellyAnimatorWaiter::SetMasterJelly(JellyItem* master) {
    _masterJelly =
        master != nullptr ? engine::Handle<JellyItem>(*master) : engine::Handle<JellyItem>{};
}

void JellyAnimatorWaiter::SetDirection(int code) {
    _direction = code;
    engine::Animator* animator = _spreadAnimator.Get();
    if (animator == nullptr) return;
    // Codes 1 to 4 become indexes 0 to 3: kUp is 2 and picks entry 1, JellyGrowUp.
    if (code >= kLeft && code <= kDown) {
        animator->Play(kGrowStates[static_cast<std::size_t>(code - kLeft)]);
    } else {
        animator->Play(kIdleState);
    }
}

void JellyAnimatorWaiter::DisplayAtFront() {
    if (board::SpriteSlot* sprite = _spreadingSprite.Get()) {
        sprite->SetSorting({board::DefinedSortingsExtensions::MechanicsLayerId(), DisplaySortNo});
    }
}

// The clip is stopped before the master is told, because the master's AnimationEnded clears its
// link and recycles this object.
void JellyAnimatorWaiter::InformAnimationEnded() {
    SetDirection(kEnded);
    if (JellyItem* master = _masterJelly.Get()) master->AnimationEnded();
}

// The blob stays enabled and is only moved to a low order on the default layer; DisplayAtFront
// undoes this.
void JellyAnimatorWaiter::HideIt() {
    if (board::SpriteSlot* sprite = _spreadingSprite.Get()) {
        sprite->SetSorting({engine::SortingLayers::kDefaultLayerId, kHiddenOrder});
    }
}

// The prefab is made on the first call and shared by later ones.
const engine::Prefab& JellyAnimatorTemplate() {
    static const engine::Prefab prefab("JellyAnimatorTemplate", BuildWaiter);
    return prefab;
}

}  // namespace items
