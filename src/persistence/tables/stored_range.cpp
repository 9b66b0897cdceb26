/*
 * Reads a number from a row and clamps it to a range, logging a value that had to be changed. The
 * row itself is not rewritten.
 */
#include "persistence/tables/stored_range.h"

#include "engine/util/log.h"
#include "persistence/db/database_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace persistence {

std::int64_t ReadInRange(const DataRow& row, std::string_view table, std::string_view column,
                         StoredRange range, std::int64_t fallback) {
    const std::optional<std::int64_t> stored = row.Int64(column);
    if (!stored) return fallback;
    // The range needs min <= max, as std::clamp requires. With 0..3, a stored 7 is held to 3 and
    // gets reported, while 3 returns on the next line.
    const std::int64_t held = std::clamp(*stored, range.min, range.max);
    if (held == *stored) return held;
    const std::string where = fmt::format("{} row {}", table, row.Int64("id").value_or(0));
    if (DatabaseManager::Instance().FirstReportOf(
            fmt::format("{} {} {}", where, column, *stored))) {
        engine::LogWarning("database: ", where, ": ", column, " ", *stored, " is outside ",
                           range.min, "..", range.max, "; read as ", held);
    }
    return held;
}

}  // namespace persistence
