#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/match_type.h"

#include <array>
#include <span>
#include <string_view>

namespace board {

// The cube pictures that tell the player which special item a group would leave: one set per
// special item, indexed by colour (MatchType 0..5).
using HintMarkerSet = std::array<std::string_view, kCubeColorCount>;

inline constexpr HintMarkerSet kSolidColorHintRocketSprites{
    "sprites/hints/cube_yellow_rocket.svg", "sprites/hints/cube_red_rocket.svg",
    "sprites/hints/cube_blue_rocket.svg",   "sprites/hints/cube_green_rocket.svg",
    "sprites/hints/cube_purple_rocket.svg", "sprites/hints/cube_orange_rocket.svg"};
inline constexpr HintMarkerSet kSolidColorHintBombSprites{
    "sprites/hints/cube_yellow_bomb.svg", "sprites/hints/cube_red_bomb.svg",
    "sprites/hints/cube_blue_bomb.svg",   "sprites/hints/cube_green_bomb.svg",
    "sprites/hints/cube_purple_bomb.svg", "sprites/hints/cube_orange_bomb.svg"};
inline constexpr HintMarkerSet kSolidColorHintDiscoSprites{
    "sprites/hints/cube_yellow_disco.svg", "sprites/hints/cube_red_disco.svg",
    "sprites/hints/cube_blue_disco.svg",   "sprites/hints/cube_green_disco.svg",
    "sprites/hints/cube_purple_disco.svg", "sprites/hints/cube_orange_disco.svg"};

struct HintMarkerRow {
    ItemType special;
    const HintMarkerSet& sprites;
};

inline constexpr std::array<HintMarkerRow, 3> kHintMarkerRows{{
    {ItemType::Rocket, kSolidColorHintRocketSprites},
    {ItemType::Bomb, kSolidColorHintBombSprites},
    {ItemType::DiscoBall, kSolidColorHintDiscoSprites},
}};

// The marker of `special` in `color`; empty for a kind without markers or a non-cube colour.
constexpr std::string_view HintMarkerSprite(ItemType special, MatchType color) {
    if (!IsCubeColor(color)) return {};
    for (const HintMarkerRow& row : kHintMarkerRows) {
        if (row.special == special) return row.sprites[static_cast<std::size_t>(color)];
    }
    return {};
}

// The shine drawn over a hinted cube.
inline constexpr std::string_view kHintShineSprite = "sprites/hints/shine.svg";

}  // namespace board
