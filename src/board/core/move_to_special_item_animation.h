#pragma once
#include "board/core/effect_holds.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace board {

class Cell;
class Item;

// A cube's (or special item's) slide into the cell where its new special item or combo appears.
// Each cube and special item keeps one for its life. From Prepare until ResetMe (the item's
// removal) it holds one mechanic animation and one fall blocker, so taps wait and gravity
// pauses; they come back exactly once, also when the item goes before its move ends.
class MoveToSpecialItemAnimation final {
public:
    static constexpr float MoveDuration = 0.3f;
    static constexpr float kOvershoot = 3.03f;

    // Slides the item to the cell's resting position; on arrival the item is removed.
    [[nodiscard]] engine::Tween MoveTo(Item& masterItem, Cell& target);
    // Takes the counts for the item; a second call before ResetMe takes nothing more.
    void Prepare(Item& masterItem);
    // Gives the counts back when they are held.
    void ResetMe();

    // The item being moved; none before the first move.
    [[nodiscard]] Item* MasterItem() const { return _masterItem.Get(); }

private:
    static void EndAnimation(Item& masterItem);

    bool _increaseRequested = false;
    engine::Handle<Item> _masterItem;
    EffectHolds _holds;
};

}  // namespace board
