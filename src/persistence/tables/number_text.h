#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace persistence {

// Decimal integers as stored in text columns: surrounding blanks and a leading sign are allowed,
// anything else (or a value out of range) gives none.
[[nodiscard]] std::optional<std::int32_t> ParseInt32(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace persistence
