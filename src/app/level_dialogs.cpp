/*
 * Plugs the shop dialogs into the board's shop slot and readies the dialog library and the sprite
 * button listener for a gameplay scene. The board asks through the BoardShop interface, and its
 * `closed` callback is handed on to the dialog that serves the request.
 */
#include "app/level_dialogs.h"

#include "board/upward/board_upward.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/paint_brush_dialog.h"
#include "engine/core/engine.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_library.h"

#include <functional>
#include <memory>
#include <utility>

namespace app {
namespace {

// Boosters none of which is owned are bought through the shop's buy-resources dialog.
class BuyResourcesShop final : public board::BoardShop {
public:
    bool ShowBuyBooster(persistence::InventoryItemType item,
                        std::function<void(persistence::InventoryItemType)> closed) override {
        dialogs::ShowBuyResources(item, std::move(closed));
        // True whatever the dialog does, while ShowPaintBrush passes on its dialog function's own
        // result.
        return true;
    }
    bool ShowPaintBrush(std::function<void(std::optional<board::MatchType>)> closed) override {
        return dialogs::ShowPaintBrush(std::move(closed));
    }
};

}  // namespace

void ConnectQuitDialog() {
    (void)shell::DialogLibrary::Ensure();
}

void ConnectLevelDialogs() {
    (void)shell::DialogLibrary::Ensure();
    board::BoardUpward::Install<board::BoardShop>(std::make_unique<BuyResourcesShop>());
    ConnectQuitDialog();
    // Each call makes another listener object, so call this once per scene built.
    engine::CreateGameObject("SpriteButtonListener").AddComponent<shell::SpriteButtonListener>();
}

}  // namespace app
