/*
 * Points the LevelHooks slots at the board's tap listeners and fall manager, so code that holds
 * only the hooks can block taps or ask whether animations run.
 */
#include "board/board_hooks_wiring.h"

#include "board/booster_tap_listener.h"
#include "board/fall_manager.h"
#include "board/level_hooks.h"
#include "board/tap_listener.h"

namespace board {

void ConnectBoardToLevelHooks() {
    LevelHooks& hooks = LevelHooks::Instance();
    // The listener is looked up at each call, not captured here, so the hook uses whichever
    // instance exists then and does nothing without one.
    hooks.IncreaseTapBlock = [] {
        if (TapListener* listener = TapListener::Instance()) listener->IncreaseBlockRequests();
    };
    hooks.DecreaseTapBlock = [] {
        if (TapListener* listener = TapListener::Instance()) listener->DecreaseBlockRequests();
    };
    hooks.IncreaseBoosterTapBlock = [] {
        if (BoosterTapListener* listener = BoosterTapListener::Instance()) {
            listener->IncreaseBlockRequests();
        }
    };
    hooks.DecreaseBoosterTapBlock = [] {
        if (BoosterTapListener* listener = BoosterTapListener::Instance()) {
            listener->DecreaseBlockRequests();
        }
    };
    hooks.AreThereActiveAnimations = [] { return FallManager::AreThereActiveAnimations(); };
}

}  // namespace board
