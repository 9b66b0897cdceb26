#include "shell/util/int_extensions.h"

#include <fmt/format.h>

namespace shell {

std::string IntExtensions::FormatInt(std::int64_t value) {
    const std::string digits = fmt::format("{}", value);
    const bool negative = value < 0;
    const std::size_t start = negative ? 1 : 0;
    std::string grouped = negative ? "-" : "";
    const std::size_t count = digits.size() - start;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) grouped += ',';
        grouped += digits[start + i];
    }
    return grouped;
}

}  // namespace shell
