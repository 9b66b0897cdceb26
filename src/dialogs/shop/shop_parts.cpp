/*
 * Shared building pieces for the shop's dialogs: a button with an icon beside its label, and the
 * lookup and placement of an inventory item's picture. The lookup tries the live image library
 * first, then fixed art for coins and lives, then the path table, and placement uses whatever it
 * finds.
 */
#include "dialogs/shop/shop_parts.h"

#include "board/panel/image_library.h"
#include "board/panel/image_library_tables.h"
#include "engine/core/engine.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "map/map_art.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_parts.h"

namespace dialogs::shop_parts {

using namespace shell::dialog_parts;

// The button is created with an empty label, which is returned for the caller to fill. The label
// is moved right to 0.3 to make room for the icon at -0.85; both offsets are local, so they shrink
// or grow with the button's scale.
engine::TextLabel& AddIconButton(engine::GameObject& root, shell::SimpleDialog& dialog,
                                 std::string name, std::string_view sprite, std::string_view icon,
                                 engine::Vec3 position, float scale,
                                 std::function<void()> onClick) {
    engine::GameObject& button =
        AddLabelledButton(root, dialog, std::move(name), sprite, position, "", std::move(onClick))
            .gameObject();
    button.transform().SetLocalScale(scale);
    AddSprite(Child(button, "Icon", {-0.85f, 0.06f}, 0.62f), icon, Order::ButtonText);
    // This relies on AddLabelledButton naming its text child "Label".
    engine::GameObject* label = button.FindChild("Label");
    label->transform().SetLocalPosition({0.3f, 0.08f});
    return *label->GetComponent<engine::TextLabel>();
}

std::optional<engine::Sprite> InventorySprite(persistence::InventoryItemType type) {
    if (board::ImageLibrary* images = board::ImageLibrary::Instance()) {
        // A library that has no sprite for this type falls through to the fixed art below.
        if (std::optional<engine::Sprite> sprite = images->GetSpriteByInventoryType(type))
            return sprite;
    }
    switch (type) {
        case persistence::InventoryItemType::Coins:
            return engine::LoadSprite(kCoinStackSprite);
        case persistence::InventoryItemType::Life:
            return engine::LoadSprite(map::art::kHeart);
        default:
            break;
    }
    // Where no image library lives (the map's chests), the boosters' art comes from its table.
    const std::string_view path = board::InventoryArtPathOf(type);
    // An empty path means the type has no picture in the table, which callers see as nullopt.
    if (path.empty()) return std::nullopt;
    return engine::LoadSprite(path);
}

void PlaceInventoryImage(engine::SpriteRenderer& image, persistence::InventoryItemType type,
                         float scale, engine::Vec2 position) {
    if (const std::optional<engine::Sprite> sprite = InventorySprite(type))
        image.SetSprite(*sprite);
    // Scale and position are applied even when no picture was found, so the layout holds with the
    // old sprite.
    image.transform().SetLocalScale(scale);
    image.transform().SetLocalPosition({position.x, position.y, 0.0f});
}

}  // namespace dialogs::shop_parts
