#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/match_type.h"
#include "board/kinds/tiled_editor_id.h"
#include "items/item_maker.h"

#include <string_view>

namespace items {

inline constexpr std::string_view kGiantPinataFrameSprite =
    "sprites/multicell/giant_pinata_frame.svg";
inline constexpr std::string_view kCanTossStandSprite = "sprites/multicell/can_toss_stand.svg";
inline constexpr std::string_view kCanSprite = "sprites/multicell/can.svg";
inline constexpr std::string_view kSodaCrateSprite = "sprites/multicell/soda_crate.svg";
inline constexpr std::string_view kSodaCrateFrontSprite = "sprites/multicell/soda_crate_front.svg";

// The bottle of each soda colour (blue, green, red, yellow, purple).
[[nodiscard]] std::string_view SodaBottleSprite(board::MatchType color);

// The 2x2 items, each made under `container` with its three parts.
board::Item* MakeGiantPinataItem(const board::ItemDescription& description,
                                 engine::GameObject& container);
board::Item* MakeCanTossItem(const board::ItemDescription& description,
                             engine::GameObject& container);
// With the bottles of its tile.
board::Item* MakeSodaItem(const board::ItemDescription& description, engine::GameObject& container);
// The soda's bottles for its tile: 4 for tile 136, 5 otherwise.
[[nodiscard]] int SodaBottlesOf(board::TiledEditorId tile);

}  // namespace items
