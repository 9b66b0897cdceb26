#pragma once
#include "persistence/player/game_levels.h"

#include <limits>

namespace board {

// Every level but the excluded ones plays with this many moves fewer than its file says.
inline constexpr int kMoveCountReduction = 5;

// The move limit a level starts with. It can come out at 0 or below for a short file, which the
// loader and levelc refuse.
constexpr int MaximumMovesAllowedFor(int levelNo, int moveCount) {
    if (persistence::IsExcludedLevel(levelNo)) return moveCount;
    // Saturates instead of wrapping for a hostile file's most negative count.
    constexpr int kLowest = std::numeric_limits<int>::min();
    return moveCount < kLowest + kMoveCountReduction ? kLowest : moveCount - kMoveCountReduction;
}

static_assert(MaximumMovesAllowedFor(249, 30) == 30);
static_assert(MaximumMovesAllowedFor(250, 30) == 25);

}  // namespace board
