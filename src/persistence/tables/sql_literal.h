#pragma once
#include "persistence/db/data_table.h"

#include <span>
#include <string>
#include <string_view>

namespace persistence {

// The text form of a value inside SQL: decimal ints, four-decimal floats ("1.5000"), quoted text
// with single quotes doubled, and "null". Statements bind their values; these forms are what the
// stored values must equal, and what error lines show.
[[nodiscard]] std::string SqlLiteral(const DbValue& value);
// Text in single quotes, every single quote doubled.
[[nodiscard]] std::string EscapeString(std::string_view text);
// The statement with each "?" replaced by its value's literal form (for log lines).
[[nodiscard]] std::string ExpandStatement(std::string_view sql,
                                          std::span<const DbValue> parameters);

}  // namespace persistence
