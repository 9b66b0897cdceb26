#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

// Conversions between calendar times (UTC) and seconds or milliseconds since 1970-01-01.
struct DateTimeExtensions final {
    using TimePoint = std::chrono::system_clock::time_point;

    [[nodiscard]] static std::int64_t TotalSeconds(TimePoint date);
    // Of the engine's wall clock (tests set it).
    [[nodiscard]] static std::int64_t NowInTotalSeconds();
    [[nodiscard]] static TimePoint FromUnixTimeMiliseconds(std::int64_t milliseconds);
    // "mm<seperator>ss", each at least two digits: 65 s gives "01:05", an hour "60:00". A time
    // already past counts as 0.
    [[nodiscard]] static std::string FormatTimeLeft(std::int64_t totalSeconds,
                                                    std::string_view seperator = ":");
};

}  // namespace shell
