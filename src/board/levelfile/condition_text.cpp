#include "board/levelfile/condition_text.h"

#include <array>
#include <charconv>
#include <regex>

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

}  // namespace

std::optional<ConditionText> ParseConditionText(std::string_view text) {
    // The two-character operators come first so that "<=3" is not read as "<".
    static const std::regex kPattern(R"((<=|>=|!=|=|>|<)\s*([0-9]+))");
    const std::string owned(text);
    std::smatch match;
    if (!std::regex_search(owned, match, kPattern)) return std::nullopt;
    const std::string digits = match[2].str();
    std::int32_t target = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), target);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return ConditionText{.Operand = match[1].str(), .Target = target};
}

std::optional<ItemType> ConditionItemType(std::string_view key) {
    for (const ConditionKey& row : kConditionKeys) {
        if (EqualsIgnoringAsciiCase(key, row.key)) return row.type;
    }
    return std::nullopt;
}

}  // namespace board
