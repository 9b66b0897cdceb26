#pragma once
#include "board/kinds/item_type.h"

namespace engine {
class GameObject;
}

namespace board {

class Cell;
class SolidColorItem;

// The cell template: an object "Cell_X{x}_Y{y}" tagged "Cell" at local (x, y) under the
// container, with its background sprite (existing cells only) and a hidden bubble overlay.
Cell& CreateCell(engine::GameObject& container, int x, int y, bool exists);

// The cube template: the item on its own object, its sprite and glow under a "RelativeContainer"
// that the wrong-move shake moves. Set up as `type` (SolidColor1..SolidColor6).
SolidColorItem& CreateSolidColorItem(engine::GameObject& container, ItemType type);
// The same cube parts on an existing object (the pooled cube template builds its copies so).
SolidColorItem& BuildSolidColorItem(engine::GameObject& object);

}  // namespace board
