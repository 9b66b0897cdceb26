/*
 * Passes the cell under a lifted finger to the current booster manager; a running tutorial can
 * refuse the tap beforehand and is advanced after it.
 */
#include "board/core/booster_tap_listener.h"

#include "board/core/tap_gates.h"

namespace board {

void BoosterTapListener::Awake() {
    BecomeInstance();
}

void BoosterTapListener::OnDestroy() {
    LeaveInstance();
}

BoosterCellTarget* BoosterTapListener::CurrentBoosterManager() const {
    return _currentBoosterManager.Get();
}

void BoosterTapListener::SetCurrentBoosterManager(BoosterCellTarget* manager) {
    _currentBoosterManager = manager;
}

void BoosterTapListener::TouchEnded(engine::Vec2 screen) {
    Cell* cell = GetTouchedCell(screen);
    BoosterCellTarget* manager = CurrentBoosterManager();
    if (TapTutorialGate* tutorial = Tutorial()) {
        if (!tutorial->CanClick(cell)) return;
        if (manager != nullptr) manager->CellTapped(cell);
        // Looked up again because handling the tap may end the tutorial, which would leave the
        // first pointer stale.
        if (TapTutorialGate* still = Tutorial()) still->Next(cell, false);
        return;
    }
    if (cell != nullptr && manager != nullptr) manager->CellTapped(cell);
}

}  // namespace board
