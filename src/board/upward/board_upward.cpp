/*
 * Holds the one set of installed slots and the level flow's defaults: win, offer and lost all run
 * straight into LevelEnded, and the goals banner's callback runs before ShowGoalsBanner returns.
 */
#include "board/upward/board_upward.h"

#include "engine/util/log.h"

namespace board {

void BoardLevelFlow::ShowWinDialog(Level& /*level*/) {
    LevelEnded(true);
}

void BoardLevelFlow::ShowExtraMovesOffer(Level& /*level*/, int /*dialogNo*/, int /*offerIndex*/) {
    LevelEnded(false);
}

void BoardLevelFlow::ShowLostDialog(Level& /*level*/) {
    LevelEnded(false);
}

void BoardLevelFlow::LevelEnded(bool won) {
    engine::LogInfo("Level: ", won ? "won" : "lost", "; nothing is set to follow");
}

void BoardLevelFlow::ShowGoalsBanner(const std::vector<Goal>& /*goals*/,
                                     std::function<void()> closed) {
    if (closed) closed();
}

BoardUpward::Slots& BoardUpward::Installed() {
    static Slots slots;
    return slots;
}

// The fallback lives outside the slots, so a reference to it outlasts Clear, while one to an
// installed flow does not.
BoardLevelFlow& BoardUpward::LevelFlow() {
    static BoardLevelFlow defaults;
    BoardLevelFlow* flow = Get<BoardLevelFlow>();
    return flow != nullptr ? *flow : defaults;
}

void BoardUpward::Clear() {
    Installed() = Slots{};
}

}  // namespace board
