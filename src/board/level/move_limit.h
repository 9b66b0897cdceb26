#pragma once
#include <algorithm>
#include <array>
#include <limits>

namespace board {

// Levels that keep the file's move count as their limit; every other level plays with
// kMoveCountReduction moves fewer than its file says.
inline constexpr std::array<int, 9> CL_EXCLUDED_LEVELS{249, 260, 279, 304, 308, 318, 326, 330, 340};
inline constexpr int kMoveCountReduction = 5;

// The move limit a level starts with. It can come out at 0 or below for a short file, which the
// loader and levelc refuse.
constexpr int MaximumMovesAllowedFor(int levelNo, int moveCount) {
    const bool excluded = std::find(CL_EXCLUDED_LEVELS.begin(), CL_EXCLUDED_LEVELS.end(),
                                    levelNo) != CL_EXCLUDED_LEVELS.end();
    if (excluded) return moveCount;
    // Saturates instead of wrapping for a hostile file's most negative count.
    constexpr int kLowest = std::numeric_limits<int>::min();
    return moveCount < kLowest + kMoveCountReduction ? kLowest : moveCount - kMoveCountReduction;
}

static_assert(MaximumMovesAllowedFor(249, 30) == 30);
static_assert(MaximumMovesAllowedFor(250, 30) == 25);

}  // namespace board
