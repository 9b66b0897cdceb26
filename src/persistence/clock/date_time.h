#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>

namespace persistence {

// A span of 100-ns ticks.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A UTC instant counted in 100-ns ticks from 0001-01-01 00:00:00, up to the end of 9999. Tick 0
// (the minimum) is what the game's clock values use for "unset".
struct DateTime final {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    std::int64_t Ticks = 0;

    [[nodiscard]] static constexpr DateTime MinValue() { return DateTime{0}; }
    [[nodiscard]] static DateTime FromSystem(std::chrono::system_clock::time_point time);
    // None when the instant lies outside the range.
    [[nodiscard]] static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);
    // The device's current UTC time (engine::Clock()).
    [[nodiscard]] static DateTime UtcNow();

    // Seconds since 1970-01-01 UTC, to the nearest whole second (halves to even).
    [[nodiscard]] std::int64_t RoundedUnixSeconds() const;
    // "yyyy-MM-dd HH:mm:ss" (UTC), for logs.
    [[nodiscard]] std::string ToString() const;

    // Stays inside the range (clamped at both ends).
    [[nodiscard]] DateTime operator+(TimeSpan span) const;
    [[nodiscard]] DateTime operator-(TimeSpan span) const { return *this + (-span); }
    [[nodiscard]] TimeSpan operator-(DateTime other) const { return TimeSpan(Ticks - other.Ticks); }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace persistence
