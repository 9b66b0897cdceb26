/*
 * Forwards block requests to the two board listeners and does nothing when a listener has no
 * instance; requests are raised and lowered, so a caller matches each increase with one decrease
 * on the same listener.
 */
#include "board/taps/tap_blocks.h"

#include "board/taps/booster_tap_listener.h"
#include "board/taps/tap_listener.h"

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
