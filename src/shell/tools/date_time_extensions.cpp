/*
 * Converts between time points and Unix seconds or milliseconds, and formats a countdown.
 * NowInTotalSeconds reads the engine's clock, not the system's directly, so a clock set by a test
 * is respected.
 */
#include "shell/tools/date_time_extensions.h"

#include "engine/time/wall_clock.h"

#include <fmt/format.h>

#include <algorithm>

namespace shell {

std::int64_t DateTimeExtensions::TotalSeconds(TimePoint date) {
    // Floor rounds towards the past, also before 1970: half a second before the epoch gives -1,
    // where a plain cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count();
}

std::int64_t DateTimeExtensions::NowInTotalSeconds() {
    return TotalSeconds(engine::Clock().Now());
}

DateTimeExtensions::TimePoint DateTimeExtensions::FromUnixTimeMiliseconds(
    std::int64_t milliseconds) {
    return TimePoint(
        std::chrono::duration_cast<TimePoint::duration>(std::chrono::milliseconds(milliseconds)));
}

std::string DateTimeExtensions::FormatTimeLeft(std::int64_t totalSeconds,
                                               std::string_view seperator) {
    const std::int64_t seconds = std::max<std::int64_t>(totalSeconds, 0);
    return fmt::format("{:02}{}{:02}", seconds / 60, seperator, seconds % 60);
}

}  // namespace shell
