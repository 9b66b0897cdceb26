/*
 * Fills the coin page's price and amount labels when it starts, and handles its buttons. The video
 * button leads to a coin reward, while any other index shows the purchase-failed message, either
 * at once or after the active dialog closes. That choice depends on whether the active dialog is
 * the one hosting this page, found by walking up the object tree.
 */
#include "dialogs/shop/shop_page_controller.h"

#include "dialogs/rewarded_video.h"
#include "dialogs/shop/coin_pack_prices.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/shop_config_data.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/util/int_extensions.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dialogs {
namespace {

constexpr std::string_view kFailedTitleKey = "PurchaseFailed_Title";
constexpr std::string_view kFailedMessageKey = "PurchaseFailed_Message";

[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::PurchaseFailedDialog,
    {.message = shell::DialogMessage{kFailedTitleKey, kFailedMessageKey}});

// The dialog `object` stands in, if any.
const shell::Dialog* HostDialog(const engine::GameObject& object) {
    // The walk begins at the object itself, so a page placed directly on the dialog's object finds
    // it too; the nearest dialog wins.
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* dialog = at->GetComponent<shell::Dialog>()) return dialog;
    }
    return nullptr;
}

}  // namespace

void ShopPageController::Start() {
    if (engine::SpriteRenderer* background = BackgroundImage.Get()) shell::CoverView(*background);
    const auto& packs = persistence::ShopConfigData::Coins;
    for (std::size_t index = 0; index < packs.size(); ++index) {
        // The label lists may be shorter than the pack list, and a handle may be empty; such packs
        // are skipped. With six packs and four labels, indices 4 and 5 get no text.
        if (index < CostsText.size()) {
            if (engine::TextLabel* cost = CostsText[index].Get())
                cost->SetText(std::string(CoinPackPriceOf(index)));
        }
        if (index < CoinsText.size()) {
            if (engine::TextLabel* coins = CoinsText[index].Get())
                coins->SetText(shell::IntExtensions::FormatInt(packs[index].CoinAmount));
        }
    }
}

void ShopPageController::OnDestroy() {
    destroyed = true;
}

void ShopPageController::ButtonClicked(int index) {
    if (index == kVideoButton) {
        (void)ShowRewardedVideo(*this, [] {
            persistence::InventoryHelper::Instance().AddItemAmount(
                persistence::InventoryItemType::Coins, kVideoCoins);
        });
        return;
    }
    shell::DialogManager& dialogs = shell::DialogManager::Instance();
    const shell::Dialog* active = dialogs.GetActiveDialog();
    // With no active dialog, or with the page's own host active, the message shows at once.
    // Waiting for the host would hold it back until the shop itself closed.
    const bool queued = active != nullptr && active != HostDialog(gameObject());
    (void)dialogs.ShowDialog(shell::DialogName::PurchaseFailedDialog,
                             {.showAfterActiveIsClosed = queued});
}

}  // namespace dialogs
