/*
 * Parses, prints, shifts and compares a pair of instants, online and offline. An online half at
 * tick 0 counts as unset, and the methods that choose between halves prefer the online one when it
 * is set, falling back to the offline one. Text holds whole seconds, so a round trip drops
 * fractions.
 */
#include "persistence/clock/double_date.h"

#include "engine/util/log.h"
#include "persistence/tables/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace persistence {
namespace {
constexpr auto kOfflineTolerance = std::chrono::seconds(30);
constexpr auto kOnlineTolerance = std::chrono::seconds(120);
constexpr double kMaxDriftChangeSeconds = 900.0;

// Expects seconds since 1970; a value outside the DateTime range becomes the current device time,
// so parsing does not fail on it.
DateTime FromStoredSeconds(std::int64_t seconds) {
    if (auto date = DateTime::FromUnixSeconds(seconds)) return *date;
    // Device UTC keeps the arithmetic in one time base.
    engine::LogError("DoubleDate: ", seconds,
                     " seconds since 1970 is outside the date range; using the current time");
    return DateTime::UtcNow();
}
}  // namespace

DoubleDate::DoubleDate(std::string_view text) {
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return;
    const std::int64_t online = ParseInt64(text.substr(0, blank)).value_or(0);
    const std::int64_t offline = ParseInt64(text.substr(blank + 1)).value_or(0);
    // A zero, negative or unreadable online part leaves that half unset: "0 1700000000" gives an
    // offline date alone. The offline part has no such test, so 0 there means 1970, not unset.
    if (online > 0) OnlineDate = FromStoredSeconds(online);
    OfflineDate = FromStoredSeconds(offline);
}

DateTime DoubleDate::EffectiveDate() const {
    return IsOnlineDateSet() ? OnlineDate : OfflineDate;
}

void DoubleDate::AddTime(TimeSpan span) {
    OfflineDate = OfflineDate + span;
    // An unset half must stay at tick 0; adding a span would make it read as set.
    if (IsOnlineDateSet()) OnlineDate = OnlineDate + span;
}

void DoubleDate::SubstractTime(TimeSpan span) {
    OfflineDate = OfflineDate - span;
    if (IsOnlineDateSet()) OnlineDate = OnlineDate - span;
}

float DoubleDate::Diff() const {
    return static_cast<float>(DiffSeconds());
}

double DoubleDate::DiffSeconds() const {
    // With no online half this measures the offline date from tick 0, a huge number rather than
    // zero.
    const auto ticks = (OnlineDate - OfflineDate).count();
    return std::fabs(static_cast<double>(ticks) / DateTime::kTicksPerSecond);
}

std::string DoubleDate::AsString() const {
    const std::int64_t online = IsOnlineDateSet() ? OnlineDate.RoundedUnixSeconds() : 0;
    return fmt::format("{} {}", online, OfflineDate.RoundedUnixSeconds());
}

std::string DoubleDate::ToString() const {
    return fmt::format("Online: {}, Offline: {} with Diff: {}", OnlineDate.ToString(),
                       OfflineDate.ToString(), Diff());
}

bool DoubleDate::CompareWithDiff(const DoubleDate& before, const DoubleDate& after) {
    // Exactly 30 s back already fails here, while exactly 120 s back on the online clock still
    // passes below.
    if (after.OfflineDate - before.OfflineDate <= -kOfflineTolerance) return false;
    if (!before.IsOnlineDateSet() || !after.IsOnlineDateSet()) return true;
    if (after.OnlineDate - before.OnlineDate < -kOnlineTolerance) return false;
    // A gap growing from 100 s to 950 s changes by 850 and passes; growing to 1000 s changes by
    // 900 and fails.
    return std::fabs(before.DiffSeconds() - after.DiffSeconds()) < kMaxDriftChangeSeconds;
}

bool DoubleDate::SmallerThan(const DoubleDate& bigger) const {
    if (IsOnlineDateSet() && bigger.IsOnlineDateSet()) {
        // Strict bound: being 119 s later than `bigger` gives -119 > -120, still smaller; 120 s
        // later does not.
        return bigger.OnlineDate - OnlineDate > -kOnlineTolerance;
    }
    return bigger.OfflineDate - OfflineDate > -kOfflineTolerance;
}

TimeSpan operator-(const DoubleDate& a, const DoubleDate& b) {
    if (a.IsOnlineDateSet() && b.IsOnlineDateSet()) return a.OnlineDate - b.OnlineDate;
    return a.OfflineDate - b.OfflineDate;
}

}  // namespace persistence
