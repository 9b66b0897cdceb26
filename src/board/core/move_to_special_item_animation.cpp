/*
 * Slides an item into a target cell and removes it on arrival, holding the level's mechanic
 * animation and fall blocker counts meanwhile. MoveTo takes the holds through Prepare, and ResetMe
 * releases them.
 */
#include "board/core/move_to_special_item_animation.h"

#include "board/core/cell.h"
#include "board/core/item.h"
#include "engine/core/game_object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"

namespace board {

engine::Tween MoveToSpecialItemAnimation::MoveTo(Item& masterItem, Cell& target) {
    Prepare(masterItem);
    // The callback captures a handle, not the reference, because the item may be gone when the
    // tween completes.
    const engine::Handle<Item> self(masterItem);
    return engine::MoveTween(masterItem.gameObject(), target.GetFrozenPosition(), MoveDuration)
        .SetEase(engine::Ease::Back(engine::EaseMode::In, kOvershoot))
        .BindTo(masterItem.gameObject())
        .OnComplete([self] {
            if (Item* item = self.Get()) EndAnimation(*item);
        });
}

void MoveToSpecialItemAnimation::Prepare(Item& masterItem) {
    if (_increaseRequested) return;
    _increaseRequested = true;
    _masterItem = masterItem;
    // Counters of a level rebuilt meanwhile are not given back: the rebuild reset them.
    _holds = EffectHolds(masterItem.CurrentLevel());
    _holds.HoldMechanicAnimation();
    _holds.HoldFallBlocker();
}

void MoveToSpecialItemAnimation::ResetMe() {
    if (!_increaseRequested) return;
    // Clearing the flag makes a repeated call harmless and lets a later Prepare take holds again.
    _increaseRequested = false;
    _holds.Release();
}

// An item already recycled by another path must not be removed twice.
void MoveToSpecialItemAnimation::EndAnimation(Item& masterItem) {
    if (!masterItem.ReCycled()) masterItem.RemoveSelf();
}

}  // namespace board
