#pragma once
#include "engine/core/component.h"

namespace board {

class Cell;

// A running tutorial that decides which board cells a tap may reach.
class TapTutorialGate : public engine::Component {
public:
    // False refuses the tap on `cell` (none: outside the board).
    [[nodiscard]] virtual bool CanClick(Cell* cell) = 0;
    // The accepted tap went through.
    virtual void Next(Cell* cell, bool forced) = 0;
};

// Whatever uses a tapped cell while a booster is armed (the booster manager).
class BoosterCellTarget : public engine::Component {
public:
    virtual void CellTapped(Cell* cell) = 0;
};

}  // namespace board
