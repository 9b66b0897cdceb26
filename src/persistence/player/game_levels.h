#pragma once
#include "persistence/tables/stored_range.h"

#include <algorithm>
#include <array>

namespace persistence {

// The game's level set: the map has this many buttons, whether or not a level has its file yet.
inline constexpr int TOTAL_LEVEL_COUNT = 450;
static_assert(TOTAL_LEVEL_COUNT == kLastStoredLevelNo);
// Levels that keep their file's move count (every other level plays with a few moves fewer).
inline constexpr std::array<int, 9> CL_EXCLUDED_LEVELS{249, 260, 279, 304, 308, 318, 326, 330, 340};

[[nodiscard]] constexpr bool IsExcludedLevel(int levelNo) {
    return std::find(CL_EXCLUDED_LEVELS.begin(), CL_EXCLUDED_LEVELS.end(), levelNo) !=
           CL_EXCLUDED_LEVELS.end();
}

}  // namespace persistence
