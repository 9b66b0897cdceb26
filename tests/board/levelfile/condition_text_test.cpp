/*
 * Checks the parser that finds a comparison operator and a number in a condition's text. Chosen
 * texts fix the edge cases, random ones compare the parser with a regular expression that serves
 * as the reference, and long ones check the length bound. Each result is either an operator with
 * its target or nullopt, and the tests compare it as a whole.
 */
#include "board/levelfile/condition_text.h"

#include "engine/util/random.h"

#include <gtest/gtest.h>

#include <charconv>
#include <regex>
#include <string>

namespace board {
namespace {

struct TextCase {
    std::string text;
    std::optional<ConditionText> expected;
};

ConditionText Is(const char* operand, std::int32_t target) {
    return {.Operand = operand, .Target = target};
}

// An operator that is not followed by digits is passed over and the search goes on. In "< =5" the
// < meets a space and then =, so the match starts at = and gives 5. A lone ! is no operator, and a
// minus sign is not part of a number.
TEST(ConditionText, FindsTheFirstOperatorFollowedByANumber) {
    const TextCase cases[] = {
        {"<3", Is("<", 3)},
        {"count >= 2", Is(">=", 2)},
        {"<=0", Is("<=", 0)},
        {"!= 7", Is("!=", 7)},
        {"=\t\n5", Is("=", 5)},
        {"=007", Is("=", 7)},
        {"< =5", Is("=", 5)},
        {"<x<4", Is("<", 4)},
        {">=x>9", Is(">", 9)},
        {"!3", std::nullopt},
        {"=-3", std::nullopt},
        {"=2147483647", Is("=", 2147483647)},
        {"=2147483648", std::nullopt},
        {"=99999999999 <3", std::nullopt},  // the first match overflows; the later one is not tried
        {"<", std::nullopt},
        {"", std::nullopt},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseConditionText(c.text), c.expected);
    }
}

// The pattern levels were written against: the parser must read every text as it does.
TEST(ConditionText, ReadsShortTextsAsTheRegularExpressionDoes) {
    const std::regex pattern(R"((<=|>=|!=|=|>|<)\s*([0-9]+))");
    constexpr std::string_view kAlphabet = "<>=! \t09x5";
    // The fixed seed gives the same 20000 texts on each run, so a failing one can be found again.
    engine::SeededRandom random(77);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // The upper bound is exclusive, as the alphabet lookup below relies on too, so lengths run
        // from 0 to 9. That leaves at most eight digits after an operator, which fit 32 bits;
        // overflow is covered by the fixed cases above.
        const int length = random.Range(0, 10);
        for (int k = 0; k < length; ++k) {
            text.push_back(kAlphabet[static_cast<std::size_t>(
                random.Range(0, static_cast<int>(kAlphabet.size())))]);
        }
        std::optional<ConditionText> expected;
        std::smatch match;
        if (std::regex_search(text, match, pattern)) {
            const std::string digits = match[2].str();
            std::int32_t target = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), target);
            // A number counts when from_chars reports no error and has used up the digits. If not,
            // the expected result stays nullopt and no later match is tried.
            if (error == std::errc{} && end == digits.data() + digits.size()) {
                expected = ConditionText{.Operand = match[1].str(), .Target = target};
            }
        }
        ASSERT_EQ(ParseConditionText(text), expected) << '"' << text << '"';
    }
}

TEST(ConditionText, TextsLongerThanTheBoundAreRefusedUnread) {
    // One operator, the bound less two spaces and one digit add up to exactly the bound. A single
    // trailing space then tips the text over, although the condition at its start could be read.
    const std::string atBound = "=" + std::string(kMaxConditionTextLength - 2, ' ') + "7";
    ASSERT_EQ(atBound.size(), kMaxConditionTextLength);
    EXPECT_EQ(ParseConditionText(atBound), Is("=", 7));
    EXPECT_EQ(ParseConditionText(atBound + " "), std::nullopt);
    EXPECT_EQ(ParseConditionText("=" + std::string(26000, ' ') + "1"), std::nullopt);
    EXPECT_EQ(ParseConditionText("=" + std::string(26000, '7')), std::nullopt);
    EXPECT_EQ(ParseConditionText(std::string(1 << 20, '<')), std::nullopt);
}

}  // namespace
}  // namespace board
