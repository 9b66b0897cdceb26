#pragma once
#include "engine/tween/tween.h"

namespace board {

class Cell;
class Item;

// A cube's (or special item's) slide into the cell where its new special item or combo appears.
// From the start of the move until the item is removed it holds one mechanic animation and one
// fall blocker, so taps wait and gravity pauses; they come back exactly once, also when the item
// goes before its move ends.
class MoveToSpecialItemAnimation final {
public:
    static constexpr float MoveDuration = 0.3f;
    static constexpr float kOvershoot = 3.03f;

    // Slides the item to the cell's resting position and removes it on arrival.
    static engine::Tween MoveTo(Item& masterItem, Cell& target);
};

}  // namespace board
