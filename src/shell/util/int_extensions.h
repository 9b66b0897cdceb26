#pragma once
#include <cstdint>
#include <string>

namespace shell {

struct IntExtensions final {
    // The number with group separators and no decimals ("1,234,567"). The game ships one
    // culture, so the separator is a comma.
    static std::string FormatInt(std::int64_t value);
};

}  // namespace shell
