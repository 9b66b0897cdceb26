#pragma once
#include <string>

namespace shell {

struct IntExtensions final {
    // The number with group separators and no decimals ("1,234,567"). The game ships one
    // culture, so the separator is a comma.
    static std::string FormatInt(int value);
};

}  // namespace shell
