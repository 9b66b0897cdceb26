#pragma once
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "map/animations/flow_dialogs.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/dialogs/simple_dialog.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Prefab;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace dialogs {

// How the notice shows a booster: its texts (localization terms) and where its picture sits.
struct BoosterUnlockedLook {
    std::string title;
    std::string description;
    float imageScale = 2.0f;
    engine::Vec2 imagePosition{0.0f, 0.8f};
};
// The four boosters have their own terms and placement; any other type is named as it is.
[[nodiscard]] BoosterUnlockedLook BoosterUnlockedLookOf(persistence::InventoryItemType type);

// Tells the player a booster has been unlocked (and granted). Its jingle plays over the map's
// song; `OnClose` runs once it has closed.
class BoosterUnlockedDialog final : public shell::SimpleDialog, public map::BoosterUnlockContent {
public:
    void SetResourceItem(persistence::InventoryItemType type, std::function<void()> onClose);
    // The map's flow hears of the close by itself.
    void SetBooster(persistence::InventoryItemType booster) override {
        SetResourceItem(booster, {});
    }
    void PlayDialogInAnimation() override;
    void OnDialogClosed() override;

    engine::Handle<engine::TextLabel> TitleText;
    engine::Handle<engine::TextLabel> DescriptionText;
    engine::Handle<engine::SpriteRenderer> InventoryItemImage;
    std::function<void()> OnClose;
};

[[nodiscard]] const engine::Prefab& BoosterUnlockedDialogTemplate();

}  // namespace dialogs
