/*
 * Fills the dialog library with pointers to this module's templates, which are function results
 * held by address and so must stay alive as long as the library uses them. It also supplies the
 * function that opens the chest dialog and the route from the prelevel dialog to buying a booster.
 */
#include "dialogs/shop/shop_dialogs.h"

#include "dialogs/chest/chest_dialog.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/shop/buy_coins_dialog.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/out_of_lives_dialog.h"
#include "dialogs/shop/paint_brush_dialog.h"
#include "shell/dialogs/dialog_library.h"

namespace dialogs {

void ConnectShopDialogs(shell::DialogLibrary& library) {
    library.BuyCoinsDialog = &BuyCoinsDialogTemplate();
    library.PurchaseSuccessDialog = &PurchaseSuccessDialogTemplate();
    library.BuyResourcesDialog = &BuyResourcesDialogTemplate();
    library.NoLivesLeftDialog = &NoLivesLeftDialogTemplate();
    library.NoLivesLeftGamePlayDialog = &NoLivesLeftGamePlayDialogTemplate();
    library.PaintBrushDialog = &PaintBrushDialogTemplate();
    library.PlimChestDialog = &PlimChestDialogTemplate();
    library.StarChestDialog = &StarChestDialogTemplate();
    library.ShowChestDialog = ShowChestDialog;
    // The resources dialog reports an item type when it closes, but the prelevel side takes a
    // callback without arguments, so this adapter drops the type and tolerates an empty callback.
    PrelevelDialog::SetBuyBoosterRoad(
        [](persistence::InventoryItemType type, std::function<void()> closed) {
            ShowBuyResources(type, [closed = std::move(closed)](persistence::InventoryItemType) {
                if (closed) closed();
            });
        });
}

}  // namespace dialogs
