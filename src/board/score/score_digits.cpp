/*
 * Splits an amount into decimal digits by repeated division by ten, filling the slots from the
 * right.
 */
#include "board/score/score_digits.h"

#include <algorithm>
#include <cassert>

namespace board {

int SplitScore(int amount, std::span<int, kMaxScoreDigits> slots) {
    assert(amount >= 0);
    std::ranges::fill(slots, kHiddenDigit);
    int shown = 0;
    // The body runs before the test, so 0 still writes one digit. For 120 it writes 0, 2, 1
    // leftward from the last slot and returns 3.
    do {
        slots[static_cast<std::size_t>(kMaxScoreDigits - 1 - shown)] = amount % 10;
        amount /= 10;
        ++shown;
    } while (amount > 0);
    return shown;
}

}  // namespace board
