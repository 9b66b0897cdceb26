#pragma once
#include "board/kinds/item_type.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace board {

// A refill group's condition as the level file writes it: an operator and a number, found
// anywhere in the text ("<3", "count >= 2").
struct ConditionText {
    std::string Operand;  // one of "<=", ">=", "!=", "=", ">", "<"
    std::int32_t Target = 0;
    bool operator==(const ConditionText&) const = default;
};

// Real conditions are a few characters long; a longer text is refused without being read.
inline constexpr std::size_t kMaxConditionTextLength = 256;

// None when the text holds no operator followed by a number that fits an int32, or is longer than
// kMaxConditionTextLength. Linear in the text.
[[nodiscard]] std::optional<ConditionText> ParseConditionText(std::string_view text);

// The kind a condition key counts ("countofduck" counts ducks), compared without regard to
// ASCII case; none for a key outside the six.
[[nodiscard]] std::optional<ItemType> ConditionItemType(std::string_view key);

}  // namespace board
