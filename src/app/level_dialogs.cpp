#include "app/level_dialogs.h"

#include "board/level/level_hooks.h"
#include "dialogs/ego/ego_dialog.h"
#include "dialogs/goals_banner/goals_banner_dialog.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "engine/core/engine.h"
#include "items/boosters/booster_manager.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_library.h"

namespace app {

void ConnectQuitDialog() {
    (void)shell::DialogLibrary::Ensure();
}

void ConnectLevelDialogs() {
    (void)shell::DialogLibrary::Ensure();
    board::LevelHooks& hooks = board::LevelHooks::Instance();
    hooks.ShowExtraMovesOffer = dialogs::ShowExtraMovesOffer;
    hooks.ShowLostDialog = dialogs::ShowLostDialog;
    items::BoosterManager::SetBuyDialogShower(
        [](persistence::InventoryItemType item,
           std::function<void(persistence::InventoryItemType)> closed) {
            dialogs::ShowBuyResources(item, std::move(closed));
            return true;
        });
    hooks.ShowGoalsBanner = dialogs::ShowGoalsBanner;
    ConnectQuitDialog();
    engine::CreateGameObject("SpriteButtonListener").AddComponent<shell::SpriteButtonListener>();
}

}  // namespace app
