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

inline constexpr std::string_view kJellySprite = "sprites/jelly/jelly.svg";

// A jelly made under `container`; none for any other type.
board::Item* MakeJellyItem(board::ItemType type, board::TiledEditorId tile,
                           engine::GameObject& container);

// Registers the jelly with the item factory (idempotent). Call before the gameplay scene is
// built.
void RegisterJellyItemKinds();

}  // namespace items
