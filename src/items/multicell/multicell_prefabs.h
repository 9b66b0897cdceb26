#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/match_type.h"
#include "board/kinds/tiled_editor_id.h"

#include <string_view>

namespace engine {
class GameObject;
}
namespace board {
class Item;
}

namespace items {

inline constexpr std::string_view kGiantPinataFrameSprite =
    "sprites/multicell/giant_pinata_frame.svg";
inline constexpr std::string_view kCanTossStandSprite = "sprites/multicell/can_toss_stand.svg";
inline constexpr std::string_view kCanSprite = "sprites/multicell/can.svg";
inline constexpr std::string_view kSodaCrateSprite = "sprites/multicell/soda_crate.svg";
inline constexpr std::string_view kSodaCrateFrontSprite = "sprites/multicell/soda_crate_front.svg";

// The bottle of each soda colour (blue, green, red, yellow, purple).
[[nodiscard]] std::string_view SodaBottleSprite(board::MatchType color);

// A 2x2 item (giant pinata, can toss, soda) made under `container` with its three parts, set up
// from its tile (the soda's bottle count); none for any other type.
board::Item* MakeMultiCellItem(board::ItemType type, board::TiledEditorId tile,
                               engine::GameObject& container);

// The soda's bottles for its tile: 4 for tile 136, 5 otherwise.
[[nodiscard]] int SodaBottlesOf(board::TiledEditorId tile);

// Registers the giant pinata, can toss and soda with the item factory (idempotent).
void RegisterMultiCellItemKinds();

}  // namespace items
