#pragma once
#include <array>
#include <limits>
#include <span>
#include <string_view>

namespace board {

// An ordinary pop-up lays its amount out on this many positions; the container shifts by
// kScoreDigitShift per position the amount leaves empty, so the shown digits stay centred.
inline constexpr int kScoreDigitPositions = 5;
// Every digit of the widest int: an amount of more than five digits grows to the left and keeps
// all its digits, the container shifting the other way by the same step.
inline constexpr int kMaxScoreDigits = std::numeric_limits<int>::digits10 + 1;
inline constexpr float kScoreDigitSpacing = 0.3f;
inline constexpr float kScoreDigitShift = kScoreDigitSpacing / 2;
// A slot the amount leaves empty.
inline constexpr int kHiddenDigit = -1;

using ScoreDigitSlots = std::array<int, kMaxScoreDigits>;

// The decimal digits of `amount` right-aligned in `slots` (the ones digit in the last slot), the
// slots to the left of its first digit kHiddenDigit. Returns how many slots are shown (1 for 0).
// `amount` is not negative.
int SplitScore(int amount, std::span<int, kMaxScoreDigits> slots);

// Local x of the digit container for an amount of `shown` digits: -0.15 per empty position of
// the ordinary five, +0.15 per digit beyond them.
[[nodiscard]] constexpr float ScoreContainerX(int shown) {
    return -kScoreDigitShift * static_cast<float>(kScoreDigitPositions - shown);
}

// Local x of digit slot `slot` (0 is the leftmost) inside the container: the ordinary five
// positions are the last five slots, centred on the middle one.
[[nodiscard]] constexpr float ScoreDigitSlotX(int slot) {
    constexpr int middle = kMaxScoreDigits - 1 - kScoreDigitPositions / 2;
    return kScoreDigitSpacing * static_cast<float>(slot - middle);
}

// The sprite of each digit, 0 to 9.
inline constexpr std::array<std::string_view, 10> kScoreDigitSprites{{
    "sprites/score/digit_0.svg",
    "sprites/score/digit_1.svg",
    "sprites/score/digit_2.svg",
    "sprites/score/digit_3.svg",
    "sprites/score/digit_4.svg",
    "sprites/score/digit_5.svg",
    "sprites/score/digit_6.svg",
    "sprites/score/digit_7.svg",
    "sprites/score/digit_8.svg",
    "sprites/score/digit_9.svg",
}};

}  // namespace board
