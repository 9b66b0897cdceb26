/*
 * The listener is looked up on each call and a request without one is not stored, so both halves
 * of a pair must reach the same listener to balance.
 */
#include "board/core/tap_blocks.h"

#include "board/core/booster_tap_listener.h"
#include "board/core/tap_listener.h"

namespace board {

void IncreaseTapBlock() {
    if (TapListener* listener = TapListener::Instance()) listener->IncreaseBlockRequests();
}

void DecreaseTapBlock() {
    if (TapListener* listener = TapListener::Instance()) listener->DecreaseBlockRequests();
}

void IncreaseBoosterTapBlock() {
    if (BoosterTapListener* listener = BoosterTapListener::Instance()) {
        listener->IncreaseBlockRequests();
    }
}

void DecreaseBoosterTapBlock() {
    if (BoosterTapListener* listener = BoosterTapListener::Instance()) {
        listener->DecreaseBlockRequests();
    }
}

}  // namespace board
