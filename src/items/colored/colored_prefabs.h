#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/tiled_editor_id.h"

namespace engine {
class GameObject;
}
namespace board {
class Item;
}

namespace items {

// A colour-bound item (coloured crate, coloured balloon, easter egg) made under `container`, set
// up from its tile; none for any other type.
board::Item* MakeColoredItem(board::ItemType type, board::TiledEditorId tile,
                             engine::GameObject& container);

// Registers the three colour-bound kinds with the item factory (idempotent). Call before the
// gameplay scene is built.
void RegisterColoredItemKinds();

}  // namespace items
