#include "board/levelfile/condition_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace board {
namespace {

struct ConditionKey {
    std::string_view key;
    ItemType type;
};

constexpr std::array<ConditionKey, 6> kConditionKeys{{
    {"countofballoon", ItemType::Balloon},
    {"countofwatermelon", ItemType::WaterMelon},
    {"countofcoloredballoon", ItemType::ColoredBalloon},
    {"countofgiantduck", ItemType::GiantDuck},
    {"countofduck", ItemType::Duck},
    {"countofjelly", ItemType::Jelly},
}};

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        if (folded != lower[i]) return false;
    }
    return true;
}

// Two-character operators first, so that "<=3" is not read as "<".
constexpr std::array<std::string_view, 6> kOperands{"<=", ">=", "!=", "=", ">", "<"};

// The blanks a condition may hold between its operator and its number.
constexpr bool IsConditionSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<ConditionText> ParseConditionText(std::string_view text) {
    if (text.size() > kMaxConditionTextLength) return std::nullopt;
    // The leftmost operator followed by blanks and digits wins. Where "<=" fails, "<" alone
    // fails too: the "=" after it is neither a blank nor a digit.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        const auto op = std::find_if(kOperands.begin(), kOperands.end(),
                                     [rest](std::string_view o) { return rest.starts_with(o); });
        if (op == kOperands.end()) continue;
        std::size_t first = at + op->size();
        while (first < text.size() && IsConditionSpace(text[first]))
            ++first;
        std::size_t last = first;
        while (last < text.size() && IsDigit(text[last]))
            ++last;
        if (last == first) continue;
        // Only the leftmost match counts: a number too big for an int32 fails the text even if a
        // later operator has a small one.
        std::int32_t target = 0;
        const auto [end, error] = std::from_chars(text.data() + first, text.data() + last, target);
        if (error != std::errc{} || end != text.data() + last) return std::nullopt;
        return ConditionText{.Operand = std::string(*op), .Target = target};
    }
    return std::nullopt;
}

std::optional<ItemType> ConditionItemType(std::string_view key) {
    for (const ConditionKey& row : kConditionKeys) {
        if (EqualsIgnoringAsciiCase(key, row.key)) return row.type;
    }
    return std::nullopt;
}

}  // namespace board
