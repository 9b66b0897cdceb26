#pragma once
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "persistence/player/shop_config_data.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/dialogs/simple_dialog.h"

#include <functional>
#include <string_view>

namespace engine {
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace dialogs {

// How the buy-booster dialog names and places a booster.
struct ResourceLook {
    std::string_view titleTerm;    // empty: the type's name
    std::string_view contentTerm;  // empty: "Buy" and the type's name
    float imageScale = 2.0f;
    engine::Vec2 imagePosition{0.0f, 0.8f};
};
[[nodiscard]] ResourceLook LookOf(persistence::InventoryItemType type);
[[nodiscard]] std::string_view TypeName(persistence::InventoryItemType type);

// A booster package for coins. Short of coins it sends the player to the coin shop and comes back
// with the same offer; its caller hears the type when the package was added, else None.
class BuyResourcesDialog final : public shell::SimpleDialog {
public:
    void OnDialogClosed() override;

    void SetResourceItem(persistence::InventoryItemType type,
                         std::function<void(persistence::InventoryItemType)> closed);
    void AddResources();

    [[nodiscard]] persistence::InventoryItemType ItemType() const { return itemType; }
    [[nodiscard]] persistence::Package GetPackage() const { return package; }

    engine::Handle<engine::SpriteRenderer> InventoryItemImage;
    engine::Handle<engine::TextLabel> TitleText;
    engine::Handle<engine::TextLabel> ContentText;
    engine::Handle<engine::TextLabel> CountText;
    engine::Handle<engine::TextLabel> CostText;

private:
    persistence::InventoryItemType itemType = persistence::InventoryItemType::None;
    persistence::Package package;
    std::function<void(persistence::InventoryItemType)> onClosed;
    bool itemsAdded = false;
    bool needsToBuyCoins = false;
};

[[nodiscard]] const engine::Prefab& BuyResourcesDialogTemplate();

// Shows the buy-booster dialog for `type` at once; `onClosed` hears of its close.
void ShowBuyResources(persistence::InventoryItemType type,
                      std::function<void(persistence::InventoryItemType)> onClosed);

}  // namespace dialogs
