/*
 * Turns bound database values into readable SQL text. ExpandStatement walks a statement and hands
 * each value to SqlLiteral, which picks the form by the type held and leaves strings to
 * EscapeString.
 */
#include "persistence/tables/sql_literal.h"

#include <fmt/format.h>

namespace persistence {

std::string SqlLiteral(const DbValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                return fmt::format("{}", v);
            } else if constexpr (std::is_same_v<V, double>) {
                return fmt::format("{:.4f}", v);  // fmt ignores the locale: always a point
            } else if constexpr (std::is_same_v<V, std::string>) {
                return EscapeString(v);
            } else {
                // Blobs become hex literals, two digits a byte: the bytes 0A and FF give X'0AFF'.
                std::string hex = "X'";
                for (const std::byte b : v)
                    hex += fmt::format("{:02X}", static_cast<unsigned>(b));
                return hex + "'";
            }
        },
        value);
}

std::string EscapeString(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    for (const char c : text) {
        quoted += c;
        // A second quote keeps the literal from ending early: it's becomes 'it''s'.
        if (c == '\'') quoted += '\'';
    }
    quoted += '\'';
    return quoted;
}

std::string ExpandStatement(std::string_view sql, std::span<const DbValue> parameters) {
    std::string text;
    std::size_t next = 0;
    for (const char c : sql) {
        // Values are used up from left to right, and a "?" beyond the last one stays: "a=? and
        // b=?" with the single value 5 gives "a=5 and b=?". Inserted text is not scanned again, so
        // a "?" inside a value is kept.
        if (c == '?' && next < parameters.size()) {
            text += SqlLiteral(parameters[next++]);
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace persistence
