#pragma once
#include "board/items/sprite_based_item.h"

namespace board {

// Base of the rocket, bomb, disco ball and the combos: a hit turns into an effect over several
// frames. Matching needs only whether the item joins touching special items.
class SpecialItem : public SpriteBasedItem {
public:
    [[nodiscard]] bool IsSpecialItem() const override { return true; }
    [[nodiscard]] bool CanBeCapturedByJelly() const override { return true; }
    // A special item raises the score of its effect itself.
    [[nodiscard]] bool CanRaiseScore() const override { return false; }

    // Kept out of the board partition's groups of touching special items.
    [[nodiscard]] bool CanNotJoinToCombo() const { return _canNotJoinToCombo; }
    void SetCanNotJoinToCombo(bool value) { _canNotJoinToCombo = value; }

private:
    bool _canNotJoinToCombo = false;
};

}  // namespace board
