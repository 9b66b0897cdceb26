#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace persistence {

// Stored counts come from files a player can edit and grow for years: they pin at the ends of
// int instead of wrapping.
[[nodiscard]] constexpr int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

[[nodiscard]] constexpr int SaturatingAdd(int a, int b) {
    return ClampToInt(static_cast<std::int64_t>(a) + b);
}

}  // namespace persistence
