/*
 * Converts between tick counts, system time, Unix seconds and text. Each conversion goes through
 * kUnixEpochTicks, the tick count at the Unix epoch. Times before it give negative differences,
 * which are floored, and addition stops at either end of the range.
 */
#include "persistence/clock/date_time.h"

#include "engine/time/wall_clock.h"

#include <fmt/format.h>

#include <limits>

namespace persistence {
namespace {
// Rounds down where C++ division rounds toward zero: -7 by 2 gives -4, not -3.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
    return quotient;
}
}  // namespace

DateTime DateTime::FromSystem(std::chrono::system_clock::time_point time) {
    const auto sinceEpoch = std::chrono::duration_cast<TimeSpan>(time.time_since_epoch()).count();
    return DateTime{kUnixEpochTicks} + TimeSpan(sinceEpoch);
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kMinSeconds = -kUnixEpochTicks / kTicksPerSecond;
    constexpr std::int64_t kMaxSeconds = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
    // Checked before multiplying, so the product below can't overflow.
    if (seconds < kMinSeconds || seconds > kMaxSeconds) return std::nullopt;
    return DateTime{kUnixEpochTicks + seconds * kTicksPerSecond};
}

DateTime DateTime::UtcNow() {
    return FromSystem(engine::Clock().Now());
}

std::int64_t DateTime::RoundedUnixSeconds() const {
    const std::int64_t sinceEpoch = Ticks - kUnixEpochTicks;
    std::int64_t seconds = FloorDiv(sinceEpoch, kTicksPerSecond);
    const std::int64_t rest = sinceEpoch - seconds * kTicksPerSecond;
    constexpr std::int64_t kHalf = kTicksPerSecond / 2;
    // An exact half goes to the even second: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
    if (rest > kHalf || (rest == kHalf && seconds % 2 != 0)) ++seconds;
    return seconds;
}

std::string DateTime::ToString() const {
    const std::int64_t seconds = FloorDiv(Ticks - kUnixEpochTicks, kTicksPerSecond);
    const auto days = std::chrono::sys_days(std::chrono::days(FloorDiv(seconds, 86'400)));
    // Stays within 0 to 86399 even before the epoch: second -1 prints as 23:59:59 of the previous
    // day.
    const std::int64_t inDay = seconds - FloorDiv(seconds, 86'400) * 86'400;
    const std::chrono::year_month_day date(days);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       inDay / 3600, inDay / 60 % 60, inDay % 60);
}

DateTime DateTime::operator+(TimeSpan span) const {
    const std::int64_t delta = span.count();
    // Compares by subtracting, since Ticks + delta could overflow here.
    if (delta > 0 && Ticks > kMaxTicks - delta) return DateTime{kMaxTicks};
    if (delta < 0 && Ticks + delta < 0) return MinValue();
    return DateTime{Ticks + delta};
}

}  // namespace persistence
