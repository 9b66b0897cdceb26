#include "app/level_dialogs.h"

#include "board/upward/board_upward.h"
#include "dialogs/ego/ego_dialog.h"
#include "dialogs/ego/ego_offer.h"
#include "dialogs/goals_banner/goals_banner_dialog.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/quit/quit_dialog.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/shop_dialogs.h"
#include "engine/core/engine.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_library.h"

#include <functional>
#include <memory>

namespace app {

namespace {

// Boosters none of which is owned are bought through the shop's buy-resources dialog.
class BuyResourcesShop final : public board::BoardShop {
public:
    bool ShowBuyBooster(persistence::InventoryItemType item,
                        std::function<void(persistence::InventoryItemType)> closed) override {
        dialogs::ShowBuyResources(item, std::move(closed));
        return true;
    }
};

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

    board::BoardUpward::Install(
        std::unique_ptr<board::BoardShop>(std::make_unique<BuyResourcesShop>()));
    ConnectQuitDialog();
    engine::CreateGameObject("SpriteButtonListener").AddComponent<shell::SpriteButtonListener>();
}

void ConnectMapDialogs() {
    dialogs::ConnectShopDialogs(Library());
}

}  // namespace app
