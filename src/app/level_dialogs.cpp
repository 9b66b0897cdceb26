#include "app/level_dialogs.h"

#include "board/level/level_hooks.h"
#include "dialogs/ego/ego_dialog.h"
#include "dialogs/ego/ego_offer.h"
#include "dialogs/goals_banner/goals_banner_dialog.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/quit/quit_dialog.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/shop_dialogs.h"
#include "engine/core/engine.h"
#include "items/boosters/booster_manager.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_library.h"

namespace app {

namespace {

shell::DialogLibrary& Library() {
    shell::DialogLibrary* library = shell::DialogLibrary::Instance();
    return library != nullptr ? *library : shell::DialogLibrary::Create();
}

}  // namespace

void ConnectQuitDialog() {
    Library().QuitDialog = &dialogs::QuitDialogTemplate();
}

void ConnectLevelDialogs() {
    shell::DialogLibrary& library = Library();
    library.LostDialog = &dialogs::LostDialogTemplate();
    library.PrelevelDialog = &dialogs::PrelevelDialogTemplate();
    library.GoalsBannerDialog = &dialogs::GoalsBannerTemplate();
    dialogs::ConnectShopDialogs(library);
    library.EgoDialogs.clear();
    for (int egoId = 1; egoId <= dialogs::ego_offer::kOfferCount; ++egoId)
        library.EgoDialogs.push_back(&dialogs::EgoDialogTemplate(egoId));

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

void ConnectMapDialogs() {
    dialogs::ConnectShopDialogs(Library());
}

}  // namespace app
