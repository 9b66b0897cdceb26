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

inline constexpr std::string_view kFishSprite = "sprites/fish/fish.svg";
inline constexpr std::string_view kFishSleepSprite = "sprites/fish/fish_sleep.svg";

// A fish made under `container`, facing right for tile 93 and left for tile 94; none for any
// other type.
board::Item* MakeFishItem(board::ItemType type, board::TiledEditorId tile,
                          engine::GameObject& container);

// Registers the fish with the item factory (idempotent). Call before the gameplay scene is built.
void RegisterFishItemKinds();

}  // namespace items
