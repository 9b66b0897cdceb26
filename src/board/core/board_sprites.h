#pragma once
#include "board/kinds/match_type.h"
#include "engine/util/math.h"

#include <array>
#include <string_view>

namespace board {

// The look of one cube colour: its sprite and the tint it takes under the finger.
struct CubeLook {
    MatchType color;
    std::string_view sprite;
};

// One row per colour, in enum order.
inline constexpr std::array<CubeLook, kCubeColorCount> kCubeLooks{{
    {MatchType::Yellow, "sprites/cube_yellow.svg"},
    {MatchType::Red, "sprites/cube_red.svg"},
    {MatchType::Blue, "sprites/cube_blue.svg"},
    {MatchType::Green, "sprites/cube_green.svg"},
    {MatchType::Purple, "sprites/cube_purple.svg"},
    {MatchType::Orange, "sprites/cube_orange.svg"},
}};

constexpr bool CubeLooksInEnumOrder() {
    for (int i = 0; i < kCubeColorCount; ++i) {
        if (static_cast<int>(kCubeLooks[static_cast<std::size_t>(i)].color) != i) return false;
    }
    return true;
}
static_assert(CubeLooksInEnumOrder());

// The sprite of a cube colour; empty for a colour that is not a cube's.
constexpr std::string_view CubeSprite(MatchType color) {
    return IsCubeColor(color) ? kCubeLooks[static_cast<std::size_t>(color)].sprite
                              : std::string_view{};
}

inline constexpr std::string_view kCubeGlowSprite = "sprites/cube_glow.svg";
inline constexpr std::string_view kCellSprite = "sprites/cell.svg";
inline constexpr std::string_view kBubbleSprite = "sprites/bubble.svg";

// Tint of a cube under the finger: a touch darker, so the whole group reads as pressed.
inline constexpr engine::Color kCubeHighlightColor{0.72f, 0.72f, 0.72f, 1.0f};

}  // namespace board
