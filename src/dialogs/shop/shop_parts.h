#pragma once
#include "engine/render/sprite.h"
#include "engine/util/math.h"
#include "persistence/tables/inventory_item_type.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace shell {
class SimpleDialog;
}

namespace dialogs::shop_parts {

// A button of `sprite` with `icon` before its label; answers the label to fill.
engine::TextLabel& AddIconButton(engine::GameObject& root, shell::SimpleDialog& dialog,
                                 std::string name, std::string_view sprite, std::string_view icon,
                                 engine::Vec3 position, float scale, std::function<void()> onClick);

// The picture of a kind of stock: the image library's, else our own for coins and lives.
[[nodiscard]] std::optional<engine::Sprite> InventorySprite(persistence::InventoryItemType type);
// Shows that picture in `image` at a local scale and position (a type with none keeps the
// sprite it had).
void PlaceInventoryImage(engine::SpriteRenderer& image, persistence::InventoryItemType type,
                         float scale, engine::Vec2 position);

}  // namespace dialogs::shop_parts
