/*
 * Gives one can of a stack its wobbles and hides it once it is knocked off. Setup builds an
 * animator with an idle state and one state per wobble, and has to run before the can can wobble
 * or hide. Each later shake picks a state at random from the upper or the lower group, by the
 * can's place and the number of cans left.
 */
#include "items/multicell/can_box.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/util/random.h"
#include "items/obstacles/item_animation.h"

#include <string>
#include <vector>

namespace items {
namespace {

// A wobble about the can's foot: out to `degrees`, back past the middle, and still.
engine::AnimationClip Wobble(float degrees, float seconds) {
    // With 9 degrees over 0.32 s the can leans to 9 at 0.096 s, to -4.5 at 0.208 s, and is upright
    // again at 0.32 s.
    return {.length = seconds,
            .rotation = {{0.0f, 0.0f},
                         {seconds * 0.3f, degrees},
                         {seconds * 0.65f, -degrees * 0.5f},
                         {seconds, 0.0f}}};
}

engine::AnimatorController ShakeController() {
    engine::AnimatorController controller;
    // This state has no clip; playing it is how Remove and OnDestroy end a wobble.
    controller.states.push_back({.name = std::string(kIdleState)});
    // The top cans sway further than the ones the stack weighs on.
    const float upper[] = {9.0f, -11.0f, 7.0f};
    // Names and angles pair up by index, so a new shake name needs an angle here too.
    for (std::size_t i = 0; i < CanBox::kUpperShakes.size(); ++i) {
        controller.states.push_back(
            {.name = std::string(CanBox::kUpperShakes[i]), .clip = Wobble(upper[i], 0.32f)});
    }
    const float lower[] = {4.0f, -5.0f, 3.0f, -3.5f, 5.5f};
    for (std::size_t i = 0; i < CanBox::kLowerShakes.size(); ++i) {
        controller.states.push_back(
            {.name = std::string(CanBox::kLowerShakes[i]), .clip = Wobble(lower[i], 0.24f)});
    }
    return controller;
}

}  // namespace

void CanBox::Setup(int id, board::SpriteSlot& sprite) {
    _id = id;
    _sprite = sprite;
    auto& animator = gameObject().AddComponent<engine::Animator>();
    animator.SetController(ShakeController());
    _currentAnimator = animator;
}

void CanBox::OnDestroy() {
    if (engine::Animator* animator = _currentAnimator.Get()) animator->Play(kIdleState);
}

void CanBox::Remove() {
    _isRemoved = true;
    if (engine::Animator* animator = _currentAnimator.Get()) animator->Play(kIdleState);
    if (board::SpriteSlot* sprite = _sprite.Get()) sprite->gameObject().SetActive(false);
}

bool CanBox::UsesUpperShakes(int id, int cansLeft) {
    // Cans 0 to 2 are always upper ones. Can 4 joins them once 7 cans are left, and can 8 once 4
    // are left.
    return id < 3 || (cansLeft <= 7 && id < 6) || (cansLeft <= 4 && id <= 8);
}

void CanBox::PlayShakeAnimation(int cansLeft) {
    engine::Animator* animator = _currentAnimator.Get();
    if (_isRemoved || animator == nullptr) return;
    // Which wobble only changes the look: drawn from the looks source.
    if (UsesUpperShakes(_id, cansLeft)) {
        animator->Play(kUpperShakes[static_cast<std::size_t>(
            engine::LooksRandom().Range(0, static_cast<int>(kUpperShakes.size())))]);
    } else {
        animator->Play(kLowerShakes[static_cast<std::size_t>(
            engine::LooksRandom().Range(0, static_cast<int>(kLowerShakes.size())))]);
    }
}

}  // namespace items
