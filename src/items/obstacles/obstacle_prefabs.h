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

inline constexpr std::string_view kMagicHatSprite = "sprites/obstacles/magic_hat.svg";
inline constexpr std::string_view kFrameSprite = "sprites/obstacles/frame.svg";

// A magic hat, frame, oyster, honey or diamond made under `container`, set up from its tile (the
// diamond's doors); none for any other type.
board::Item* MakeObstacleItem(board::ItemType type, board::TiledEditorId tile,
                              engine::GameObject& container);

// Registers these five kinds with the item factory (idempotent). Call before the gameplay scene
// is built.
void RegisterObstacleItemKinds();

}  // namespace items
