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

inline constexpr std::string_view kGiantDuckSprite = "sprites/ducks/giant_duck.svg";

// A duck (tiles 41 to 45, its look by tile) or a giant duck made under `container`; none for any
// other type.
board::Item* MakeDuckItem(board::ItemType type, board::TiledEditorId tile,
                          engine::GameObject& container);

// Registers the duck and the giant duck with the item factory (idempotent).
void RegisterDuckItemKinds();

}  // namespace items
