/*
 * Follows a touch from press to lift and acts on the cell under the lift point, not the one
 * pressed. The latest cell is kept so that moves within it change nothing. While a tutorial runs,
 * no highlight is shown and its gate decides whether the lift reaches the grid.
 */
#include "board/core/tap_listener.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/tap_gates.h"

namespace board {

void TapListener::Awake() {
    BecomeInstance();
}

void TapListener::OnDestroy() {
    LeaveInstance();
}

void TapListener::TouchStarted(engine::Vec2 screen) {
    Cell* cell = GetTouchedCell(screen);
    _latestCell = cell;
    if (Tutorial() == nullptr && cell != nullptr) cell->ShowHighlight();
}

void TapListener::TouchMoved(engine::Vec2 screen) {
    if (Tutorial() != nullptr) return;
    Cell* cell = GetTouchedCell(screen);
    if (cell == _latestCell.Get()) return;
    // The old highlight goes first, also when the finger has slid to where there is no cell.
    if (Grid* grid = CurrentGrid()) grid->DisableHighlights();
    _latestCell = cell;
    if (cell != nullptr) cell->ShowHighlight();
}

void TapListener::TouchEnded(engine::Vec2 screen) {
    Grid* grid = CurrentGrid();
    if (grid != nullptr) grid->DisableHighlights();
    Cell* cell = GetTouchedCell(screen);
    TapTutorialGate* tutorial = Tutorial();
    if (tutorial == nullptr) {
        // The grid is told even when the cell is null.
        if (grid != nullptr) grid->UserPerfomedTouchOnCell(cell);
        _latestCell.Reset();
        return;
    }
    if (tutorial->CanClick(cell)) {
        if (grid != nullptr) grid->UserPerfomedTouchOnCell(cell);
        _latestCell.Reset();
        // The tap may have ended the tutorial; ask again.
        if (TapTutorialGate* still = Tutorial()) still->Next(cell, false);
    } else {
        _latestCell.Reset();
    }
}

}  // namespace board
