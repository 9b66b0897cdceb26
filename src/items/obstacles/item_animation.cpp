/*
 * Gives obstacle kinds their shared animation parts: an animator object slipped between an item's
 * container and its sprite, a swelling clip that reports its start and end by name, and the front
 * sorting held while a clip plays.
 */
#include "items/obstacles/item_animation.h"

#include "board/core/cell.h"
#include "board/core/sprite_based_item.h"
#include "board/core/sprite_slot.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <string>
#include <utility>

namespace items {

engine::Animator& AddItemAnimator(board::SpriteBasedItem& item,
                                  std::vector<engine::AnimatorState> states,
                                  std::function<void(std::string_view)> events) {
    engine::GameObject& animated =
        engine::CreateGameObject("ItemAnimation", &item.RelativeContainer());
    if (board::SpriteSlot* sprite = item.CurrentSpriteRenderer()) {
        sprite->gameObject().SetParent(&animated, false);
    }
    auto& animator = animated.AddComponent<engine::Animator>();
    states.insert(states.begin(), engine::AnimatorState{.name = std::string(kIdleState)});
    animator.SetController({.states = std::move(states)});
    animator.SetEventHandler(std::move(events));
    return animator;
}

engine::AnimationClip PopClip(float seconds, float peak, std::string_view startEvent,
                              std::string_view endEvent) {
    // The peak comes at 40% of the length: 0.3 seconds with a peak of 1.15 swells until 0.12, then
    // shrinks back to 1 at 0.3.
    return {.length = seconds,
            .scale = {{0.0f, 1.0f}, {seconds * 0.4f, peak}, {seconds, 1.0f}},
            .events = {{0.0f, std::string(startEvent)}, {seconds, std::string(endEvent)}}};
}

board::Sorting FrontWhileAnimating::BringToFront(const board::Cell* cell) {
    // A larger Y gives a lower order: row 0 gets 1310, row 3 gets 1280. The layer stays that of
    // the last remembered sorting.
    _currentSorting.Order =
        cell != nullptr ? kFrontOrderBase - kFrontOrderPerRow * cell->Y() : kFrontOrderWithoutCell;
    _animationIsPlaying = true;
    return _currentSorting;
}

}  // namespace items
