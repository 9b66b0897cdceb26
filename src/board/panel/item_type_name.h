#pragma once
#include "board/kinds/item_kind_table.h"
#include "board/kinds/item_type.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace board {

// The enumerator's own spelling, for log lines; one per value, in order.
inline constexpr std::array<std::string_view, kItemTypeCount> kItemTypeNames = [] {
    std::array<std::string_view, kItemTypeCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kItemKinds[i].name;
    return names;
}();

// "Unknown" for a value outside the enum (level data and casts).
constexpr std::string_view ItemTypeName(ItemType type) {
    const int value = ToInt(type);
    if (value < 0 || value >= kItemTypeCount) return "Unknown";
    return kItemTypeNames[static_cast<std::size_t>(value)];
}

static_assert(ItemTypeName(ItemType::Diamond) == "Diamond");
static_assert(ItemTypeName(ItemType::SolidColor1) == "SolidColor1");

}  // namespace board
