#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/tiled_editor_id.h"

#include <string_view>

namespace engine {
class GameObject;
}
namespace board {
class Item;
}

namespace items {

inline constexpr std::string_view kMetalCrateSprite = "sprites/blockers/metal_crate.svg";
inline constexpr std::string_view kLightBulbSprite = "sprites/blockers/light_bulb.svg";
inline constexpr std::string_view kLightOnBulbSprite = "sprites/blockers/light_bulb_on.svg";
inline constexpr std::string_view kBalloonSprite = "sprites/blockers/balloon.svg";
inline constexpr std::string_view kPinataSprite = "sprites/blockers/pinata.svg";

// A blocker (crate, metal crate, light bulb, watermelon, balloon, pinata) made under
// `container`, set up from its tile (the crate's layers); none for any other type.
board::Item* MakeBlockerItem(board::ItemType type, board::TiledEditorId tile,
                             engine::GameObject& container);

// The crate's layers for its tile: 1 to 4 for tiles 65 to 68.
[[nodiscard]] int CrateLayersOf(board::TiledEditorId tile);

// Registers the six blockers with the item factory (idempotent). Call before the gameplay scene
// is built.
void RegisterBlockerItemKinds();

}  // namespace items
