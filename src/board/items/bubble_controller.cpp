/*
 * Holds one function-local controller; Reset overwrites it in place, so earlier references stay
 * valid.
 */
#include "board/items/bubble_controller.h"

namespace board {

BubbleController& BubbleController::Instance() {
    static BubbleController controller;
    return controller;
}

void BubbleController::Reset() {
    Instance() = BubbleController();
}

}  // namespace board
