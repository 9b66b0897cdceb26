#pragma once
#include "engine/core/component.h"
#include "engine/util/math.h"

#include <optional>

namespace board {

class Cell;

// A running tutorial that decides which board cells a tap may reach.
class TapTutorialGate : public engine::Component {
public:
    // False refuses the tap on `cell` (none: outside the board).
    [[nodiscard]] virtual bool CanClick(Cell* cell) = 0;
    // The accepted tap went through.
    virtual void Next(Cell* cell, bool forced) = 0;
    // Where a press goes on without a cell (a Continue button) now; none when only a cell does.
    [[nodiscard]] virtual std::optional<engine::Vec3> ContinuePosition() const {
        return std::nullopt;
    }
};

// Whatever uses a tapped cell while a booster is armed (the booster manager).
class BoosterCellTarget : public engine::Component {
public:
    virtual void CellTapped(Cell* cell) = 0;
};

}  // namespace board
