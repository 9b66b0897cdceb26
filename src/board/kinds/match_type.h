#pragma once
#include "board/kinds/item_type.h"

#include <cstdint>

namespace board {

// The colour of a cube or of a colour-bound item.
enum class MatchType : std::int32_t {
    Yellow = 0,
    Red = 1,
    Blue = 2,
    Green = 3,
    Purple = 4,
    Orange = 5,
    None = 100
};

inline constexpr int kCubeColorCount = 6;
// SolidColor1: colour i is item type 12 + i.
inline constexpr int kFirstCubeItemType = 12;

constexpr bool IsCubeColor(MatchType color) {
    const int value = static_cast<int>(color);
    return value >= 0 && value < kCubeColorCount;
}

constexpr ItemType CubeItemType(MatchType color) {
    return static_cast<ItemType>(kFirstCubeItemType + static_cast<int>(color));
}

// SolidColor1..SolidColor6.
constexpr bool IsCubeItemType(ItemType type) {
    const int offset = ToInt(type) - kFirstCubeItemType;
    return offset >= 0 && offset < kCubeColorCount;
}

// The colour of a cube type; None for every other type.
constexpr MatchType CubeColorOf(ItemType type) {
    return IsCubeItemType(type) ? static_cast<MatchType>(ToInt(type) - kFirstCubeItemType)
                                : MatchType::None;
}

static_assert(CubeItemType(MatchType::Orange) == ItemType::SolidColor6);
static_assert(CubeColorOf(ItemType::SolidColor1) == MatchType::Yellow);
static_assert(CubeColorOf(ItemType::Duck) == MatchType::None);

}  // namespace board
