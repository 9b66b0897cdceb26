/*
 * Parses a whole text as one decimal integer of either width, through a shared template that trims
 * blanks first.
 */
#include "persistence/tables/number_text.h"

#include <charconv>

namespace persistence {
namespace {
constexpr std::string_view kBlanks = " \t\r\n\v\f";

template <class Int>
std::optional<Int> Parse(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars takes a minus but no plus, so "+42" becomes "42"; "+-5" keeps its plus and is
    // refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure too: "12a" ends at the "a" and gives none, not 12.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

}  // namespace persistence
