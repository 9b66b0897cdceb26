#include "board/core/booster_tap_listener.h"

#include "board/core/tap_gates.h"

namespace board {

void BoosterTapListener::Awake() {
    BecomeInstance();
}

void BoosterTapListener::OnDestroy() {
    LeaveInstance();
}

void BoosterTapListener::SetCurrentBoosterManager(BoosterCellTarget* manager) {
    _currentBoosterManager = manager;
}

void BoosterTapListener::TouchEnded(engine::Vec2 screen) {
    Cell* cell = GetTouchedCell(screen);
    BoosterCellTarget* manager = _currentBoosterManager.Get();
    if (TapTutorialGate* tutorial = Tutorial()) {
        if (!tutorial->CanClick(cell)) return;
        if (manager != nullptr) manager->CellTapped(cell);
        if (TapTutorialGate* still = Tutorial()) still->Next(cell, false);
        return;
    }
    if (cell != nullptr && manager != nullptr) manager->CellTapped(cell);
}

}  // namespace board
