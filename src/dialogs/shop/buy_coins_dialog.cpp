/*
 * Builds the coin shop and the thanks dialog that can follow it, registers both templates and
 * opens the shop for callers. The video row adds coins when its reward arrives and closes the shop
 * through Bought, while the pack rows hand their clicks to the ShopPageController. The caller's
 * callback is stored once the shop is up and waits there until OnDialogClosed, which runs it with
 * None or moves it into the success dialog. Buttons and the video hold handles instead of
 * pointers, so a late call finds null once its target is gone.
 */
#include "dialogs/shop/buy_coins_dialog.h"

#include "dialogs/rewarded_video.h"
#include "dialogs/shop/shop_page_controller.h"
#include "dialogs/shop/shop_parts.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/log.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/shop_config_data.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/util/int_extensions.h"

#include <cstddef>
#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::InventoryItemType;

constexpr std::string_view kShopPanelSprite = "sprites/ui/shop_panel.svg";
constexpr std::string_view kRowSprite = "sprites/ui/shop_row.svg";

constexpr std::string_view kTitleKey = "BuyCoins_Title";
constexpr std::string_view kFreeKey = "BuyCoins_Free";
constexpr std::string_view kSuccessTitleKey = "PurchaseSuccess_Title";
constexpr std::string_view kSuccessMessageKey = "PurchaseSuccess_Message";
constexpr std::string_view kOkKey = "GenericMessageDialog_Ok";

// A row's y is kFirstRowY - kRowStep * index: row 0 sits at 2.4 and row 6 at 2.4 - 5.58 = -3.18,
// just above the wallet at -3.85. A row 7 would land at -4.11, beyond the wallet, so adding a pack
// means changing the step or the wallet's place.
constexpr float kFirstRowY = 2.4f;
constexpr float kRowStep = 0.93f;
constexpr float kRowButtonScale = 0.56f;
constexpr float kRowButtonX = 2.0f;
constexpr float kRowIconX = -2.55f;
constexpr float kRowAmountX = -1.85f;
constexpr float kRowTextSize = 0.42f;
constexpr engine::Vec3 kWalletPosition{0.0f, -3.85f};

constexpr engine::Vec3 kSuccessIconPosition{0.0f, 0.55f};
constexpr engine::Vec3 kSuccessMessagePosition{0.0f, -0.6f};
constexpr engine::Vec3 kSuccessOkPosition{0.0f, -1.95f};

void AddRow(engine::GameObject& root, BuyCoinsDialog& dialog, ShopPageController& page, int index) {
    const bool video = index == BuyCoinsDialog::kVideoRow;
    // Packs start at row 1, so row 1 reads Coins[0]. Row 0 must not reach the array: -1 cast to
    // size_t wraps to a huge index.
    const int coins =
        video ? BuyCoinsDialog::kVideoCoins
              : persistence::ShopConfigData::Coins[static_cast<std::size_t>(index - 1)].CoinAmount;
    engine::GameObject& row = Child(root, "Row" + std::to_string(index),
                                    {0.0f, kFirstRowY - kRowStep * static_cast<float>(index)});
    AddSprite(row, kRowSprite, Order::Picture);
    // Bigger packs show a pile of coins.
    AddSprite(Child(row, "Icon", {kRowIconX, 0.0f}, 0.8f),
              coins >= 1000 ? kCoinStackSprite : kCoinSprite, Order::Text);
    engine::TextLabel& amount = AddText(row, "Amount", {kRowAmountX, 0.02f}, kRowTextSize,
                                        engine::kFontBold, kMessageColor, Order::Text);
    // Left alignment keeps the amounts starting at the same x beside their icons, however many
    // digits they have.
    amount.SetAlignment(engine::TextAlignment::Left);
    amount.SetText(shell::IntExtensions::FormatInt(coins));

    if (video) {
        const engine::Handle<BuyCoinsDialog> handle(dialog);
        shop_parts::AddIconButton(row, dialog, "Button", kVideoButtonSprite, kVideoSprite,
                                  {kRowButtonX, 0.0f}, kRowButtonScale,
                                  [handle, index] {
                                      if (BuyCoinsDialog* owner = handle.Get())
                                          owner->BuyButtonClicked(index);
                                  })
            .SetText(engine::Localization::Text(kFreeKey));
        return;
    }
    // A pack's button shows its price; the page says the purchase failed.
    shell::EventBasedSpriteButton& button =
        AddLabelledButton(row, dialog, "Button", kGreenButtonSprite, {kRowButtonX, 0.0f}, "",
                          [handle = engine::Handle<ShopPageController>(page), index] {
                              if (ShopPageController* owner = handle.Get())
                                  owner->ButtonClicked(index);
                          });
    button.transform().SetLocalScale(kRowButtonScale);
    // The video row has returned by now and rows are built in ascending order, so CostsText[0]
    // belongs to row 1, the first pack. Another build order would pair labels with the wrong
    // packs. The lookup is not checked for null: it relies on AddLabelledButton naming its text
    // child "Label".
    page.CostsText.emplace_back(
        *button.gameObject().FindChild("Label")->GetComponent<engine::TextLabel>());
}

void BuildBuyCoinsDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<BuyCoinsDialog>();
    AddCard(root, dialog, {.sprite = kShopPanelSprite, .height = kTallCard.height});
    AddText(root, "Title", kTallTitlePosition, kTitleSize, engine::kFontBold, kTitleColor,
            Order::Text)
        .SetText(engine::Localization::Text(kTitleKey));
    // The page has to exist before the rows, because each pack row captures a handle to it and
    // appends to its CostsText.
    auto& page = root.AddComponent<ShopPageController>();
    // One row more than there are packs, for the video: six packs give indices 0 to 6.
    const int rows = static_cast<int>(persistence::ShopConfigData::Coins.size()) + 1;
    for (int index = 0; index < rows; ++index)
        AddRow(root, dialog, page, index);

    engine::GameObject& wallet = Child(root, "Wallet", kWalletPosition);
    AddSprite(Child(wallet, "Coin", {-0.55f, 0.0f}, 0.6f), kCoinSprite, Order::Picture);
    // Left without text here; RefreshCoins writes the balance when the dialog is created.
    dialog.CoinsText = AddText(wallet, "CoinsText", {-0.15f, 0.02f}, 0.36f, engine::kFontBold,
                               kMessageColor, Order::Text);
    dialog.CoinsText->SetAlignment(engine::TextAlignment::Left);

    const engine::Handle<BuyCoinsDialog> handle(dialog);
    AddCornerCloseButton(
        root, dialog,
        [handle] {
            if (BuyCoinsDialog* owner = handle.Get()) owner->Close();
        },
        kTallClosePosition);
}

// Both buttons share one closure that only closes the dialog. The caller's callback runs from
// OnDialogClosed, so it is reached whichever button was pressed.
void BuildPurchaseSuccessDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<PurchaseSuccessDialog>();
    AddCard(root, dialog);
    AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold, kTitleColor, Order::Text)
        .SetText(engine::Localization::Text(kSuccessTitleKey));
    AddSprite(Child(root, "Coins", kSuccessIconPosition, 2.0f), kCoinStackSprite, Order::Picture);
    AddText(root, "Message", kSuccessMessagePosition, 0.4f, engine::kFontBold, kMessageColor,
            Order::Text)
        .SetText(engine::Localization::Text(kSuccessMessageKey));
    const engine::Handle<PurchaseSuccessDialog> handle(dialog);
    auto close = [handle] {
        if (PurchaseSuccessDialog* owner = handle.Get()) owner->Close();
    };
    AddLabelledButton(root, dialog, "OkButton", kGreenButtonSprite, kSuccessOkPosition,
                      engine::Localization::Text(kOkKey), close);
    AddCornerCloseButton(root, dialog, close);
}

}  // namespace

void BuyCoinsDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    RefreshCoins();
}

// Reads the balance from the inventory on each call and keeps no copy, so it has to be called
// again after coins are added.
void BuyCoinsDialog::RefreshCoins() {
    if (CoinsText) {
        CoinsText->SetText(shell::IntExtensions::FormatInt(
            persistence::InventoryHelper::Instance().GetItemAmount(InventoryItemType::Coins)));
    }
}

void BuyCoinsDialog::BuyButtonClicked(int index) {
    // The packs have no store behind them: coins come only from the video (a pack's button goes
    // to the shop page, which says so).
    if (index != kVideoRow) return;
    // Only the shop on top sells: not while a message stands over it, nor once it is leaving.
    if (closing || shell::DialogManager::Instance().GetActiveDialog() != this) return;
    // The reward may come long after this call returns, so the callback looks the shop up again
    // through a handle.
    const engine::Handle<BuyCoinsDialog> me(this);
    (void)ShowRewardedVideo(*this, [me] {
        BuyCoinsDialog* dialog = me.Get();
        // Bought sets `closing`, so if two videos were requested before the first reward came, the
        // second reward stops here and the player gets 50 coins, not 100.
        if (dialog == nullptr || dialog->closing) return;
        persistence::InventoryHelper::Instance().AddItemAmount(InventoryItemType::Coins,
                                                               kVideoCoins);
        dialog->Bought();
    });
}

// Expects the coins to be in the inventory already, so that the wallet shows the new total while
// the shop closes. `showSuccess` has to be set before Close, because OnDialogClosed picks its path
// by it.
void BuyCoinsDialog::Bought() {
    RefreshCoins();
    showSuccess = true;
    closing = true;
    Close();
}

// Replaces a callback set earlier. It has to be set before the shop closes, since OnDialogClosed
// reads it then.
void BuyCoinsDialog::AfterCloseDo(std::function<void(InventoryItemType)> callback) {
    onClosed = std::move(callback);
}

void BuyCoinsDialog::OnDialogClosed() {
    // Shared by the two paths that end without a success dialog: a shop closed without coins, and
    // a success dialog that could not be shown. An empty callback is skipped.
    const auto reportNone = [this] {
        shell::RunCloseAction(*this, [this] {
            if (onClosed) onClosed(InventoryItemType::None);
        });
    };
    if (!showSuccess) {
        reportNone();
        return;
    }
    auto* success = shell::DialogManager::Instance().ShowDialog<PurchaseSuccessDialog>(
        shell::DialogName::PurchaseSuccessDialog);
    // `onClosed` has not been moved yet at this point, so the caller can still be told.
    if (success == nullptr) {
        reportNone();
        return;
    }
    // Moving the callback leaves one owner, so it runs when the success dialog closes and not
    // already now. The type is None even though coins came: the booster and lives dialogs take
    // None as the sign to show their own offer again, where the player can spend the new coins.
    success->Init(InventoryItemType::None, std::move(onClosed), shell::AudioTag::UiBuyCoin);
}

void BuyCoinsDialog::OnDestroy() {
    isDestoyed = true;
}

// Runs after ShowDialog has returned, so the fields still hold their defaults while the dialog is
// being created.
void PurchaseSuccessDialog::Init(InventoryItemType type,
                                 std::function<void(InventoryItemType)> callback,
                                 shell::AudioTag tag) {
    itemTYpe = type;
    onComplete = std::move(callback);
    audioTag = tag;
}

void PurchaseSuccessDialog::PlayDialogInAnimation() {
    SimpleDialog::PlayDialogInAnimation();
    const engine::Handle<PurchaseSuccessDialog> me(this);
    // The tag is read when the 0.25 second delay has passed, not when the sequence is made, which
    // gives Init time to set it even if the animation began first. A tag of None plays nothing.
    // BindTo ties the sequence to this dialog's object.
    engine::MakeSequence()
        .AppendInterval(kSoundDelaySeconds)
        .AppendCallback([me] {
            PurchaseSuccessDialog* dialog = me.Get();
            if (dialog != nullptr && dialog->audioTag != shell::AudioTag::None)
                shell::AudioManager::Play(dialog->audioTag, shell::PlayMode::Frame);
        })
        .BindTo(gameObject());
}

// The type given to Init is passed on unchanged; an empty callback is skipped.
void PurchaseSuccessDialog::OnDialogClosed() {
    shell::RunCloseAction(*this, [this] {
        if (onComplete) onComplete(itemTYpe);
    });
}

// The prefab is made on the first call, and later calls return the same object, so the reference
// stays valid while the program runs.
const engine::Prefab& BuyCoinsDialogTemplate() {
    static const engine::Prefab kTemplate("BuyCoinsDialog", BuildBuyCoinsDialog);
    return kTemplate;
}

const engine::Prefab& PurchaseSuccessDialogTemplate() {
    static const engine::Prefab kTemplate("PurchaseSuccessDialog", BuildPurchaseSuccessDialog);
    return kTemplate;
}

namespace {
// Registration happens while this variable is initialised, which lets ShowDialog find both dialogs
// by name. The library gets the template functions, not finished prefabs.
[[maybe_unused]] const bool kRows = shell::DialogLibrary::Register({
    {shell::DialogName::BuyCoinsDialog, {.single = BuyCoinsDialogTemplate}},
    {shell::DialogName::PurchaseSuccessDialog, {.single = PurchaseSuccessDialogTemplate}},
});
}  // namespace

// On failure `onClosed` runs before this function returns, so a caller must have its own state in
// order before calling. On success the callback is moved into the shop only once the shop exists.
bool ShowBuyCoins(std::function<void(InventoryItemType)> onClosed) {
    auto* dialog = shell::DialogManager::Instance().ShowDialog<BuyCoinsDialog>(
        shell::DialogName::BuyCoinsDialog);
    if (dialog == nullptr) {
        engine::LogWarning("coin shop: could not be shown");
        if (onClosed) onClosed(InventoryItemType::None);
        return false;
    }
    dialog->AfterCloseDo(std::move(onClosed));
    return true;
}

}  // namespace dialogs
