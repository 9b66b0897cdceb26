#pragma once
#include <cstdint>

namespace board {

// The booster that is about to hit an item (None when no booster is involved).
enum class ExplodeReason : std::int32_t { None = 0, Anvil = 1, BoxingGlove = 2, Hammer = 3 };

}  // namespace board
