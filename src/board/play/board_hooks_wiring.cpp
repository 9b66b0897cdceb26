#include "board/play/board_hooks_wiring.h"

#include "board/fall/fall_manager.h"
#include "board/level/level_hooks.h"
#include "board/taps/booster_tap_listener.h"
#include "board/taps/tap_listener.h"

namespace board {

// Fills five hook slots with lambdas that capture nothing and find their listener at call time, so
// no pointer to a listener can go stale here. Calling it again simply assigns the same behaviour.
void ConnectBoardToLevelHooks() {
    LevelHooks& hooks = LevelHooks::Instance();
    hooks.IncreaseTapBlock = [] {
        // A request made while no listener exists is dropped, not kept for a listener that appears
        // later.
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
