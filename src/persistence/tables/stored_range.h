#pragma once
#include "persistence/db/data_table.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace persistence {

// The ranges stored numbers are held to on read: a row edited by hand, written by another build or
// damaged can hold anything an INTEGER column takes.
inline constexpr std::int64_t kFirstStoredLevelNo = 1;
inline constexpr std::int64_t kLastStoredLevelNo = 450;  // the map's level count
inline constexpr std::int64_t kMaxStoredStars = 3;
inline constexpr std::int64_t kMaxStoredCount = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kMaxStoredLives = 5;
inline constexpr std::int64_t kMaxStoredCoins = std::numeric_limits<std::int64_t>::max();

struct StoredRange {
    std::int64_t min = 0;
    std::int64_t max = kMaxStoredCount;
};

// The column of `row` held to `range`: a value outside it reads as the nearest end, and its first
// read in a run logs one line naming the table, the row's id and the column. A NULL or missing
// column reads as `fallback`.
[[nodiscard]] std::int64_t ReadInRange(const DataRow& row, std::string_view table,
                                       std::string_view column, StoredRange range,
                                       std::int64_t fallback = 0);

}  // namespace persistence
