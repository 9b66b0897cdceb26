/*
 * Shows the player's lives with the time left to the next one, and offers a refill for coins or
 * for a video. Refresh writes the labels and reports whether lives are still missing, and Update
 * goes on calling it while they are. Either offer ends in Close, after which OnDialogClosed runs
 * the caller's action or opens the coin shop. When the shop reports None, the dialog is shown
 * again with the same action. Both templates use one builder, and ShowOutOfLives picks between
 * them by where it was called from.
 */
#include "dialogs/shop/out_of_lives_dialog.h"

#include "dialogs/rewarded_video.h"
#include "dialogs/shop/buy_coins_dialog.h"
#include "dialogs/shop/shop_parts.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/util/log.h"
#include "map/map_art.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/shop_config_data.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/tools/date_time_extensions.h"
#include "shell/util/int_extensions.h"

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::InventoryItemType;
using persistence::LifeStatusHelper;

constexpr std::string_view kHeartSprite = map::art::kHeart;
constexpr std::string_view kNoLivesKey = "NoLives_Title";
constexpr std::string_view kMoreLivesKey = "MoreLives";
constexpr std::string_view kFullKey = "Full";
constexpr std::string_view kNextLifeKey = "OutOfLives_NextLife";
constexpr std::string_view kFreeKey = "OutOfLives_Free";

constexpr engine::Vec3 kHeartPosition{-1.3f, 0.45f};
constexpr float kHeartScale = 2.6f;
constexpr engine::Vec3 kNextLifePosition{1.25f, 0.85f};
constexpr engine::Vec3 kTimePosition{1.25f, 0.05f};
constexpr engine::Vec3 kBuyPosition{-1.75f, -1.95f};
constexpr engine::Vec3 kVideoPosition{1.75f, -1.95f};
constexpr float kButtonScale = 0.95f;

// The dialog keeps no life count of its own: Refresh and AddLife ask here each time, as lives can
// come back while it is open.
persistence::LifeData Lives() {
    return LifeStatusHelper::Instance().CurrentLifeData();
}

void BuildOutOfLivesDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<OutOfLivesDialog>();
    AddCard(root, dialog);
    dialog.TitleText = AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold,
                               kTitleColor, Order::Text);
    engine::GameObject& heart = Child(root, "Heart", kHeartPosition, kHeartScale);
    AddSprite(heart, kHeartSprite, Order::Picture);
    // The count is a child of the heart, so the heart's scale of 2.6 applies to it as well: size
    // 0.26 shows as about 0.68, and the offset 0.08 as about 0.21.
    dialog.LifeCountText = AddText(heart, "LifeCount", {0.0f, 0.08f}, 0.26f, engine::kFontBold,
                                   engine::Color::White(), Order::Text);
    AddText(root, "NextLife", kNextLifePosition, 0.34f, engine::kFontBold, kMessageColor,
            Order::Text)
        .SetText(engine::Localization::Text(kNextLifeKey));
    dialog.TimeLeftText = AddText(root, "TimeLeft", kTimePosition, 0.62f, engine::kFontBold,
                                  kMessageColor, Order::Text);

    const engine::Handle<OutOfLivesDialog> handle(dialog);
    // The price is written in DialogCreated, through the label kept here.
    dialog.CostText = shop_parts::AddIconButton(root, dialog, "BuyButton", kGreenButtonSprite,
                                                kCoinSprite, kBuyPosition, kButtonScale, [handle] {
                                                    if (OutOfLivesDialog* owner = handle.Get())
                                                        owner->AddLife();
                                                });
    shop_parts::AddIconButton(root, dialog, "VideoButton", kVideoButtonSprite, kVideoSprite,
                              kVideoPosition, kButtonScale,
                              [handle] {
                                  if (OutOfLivesDialog* owner = handle.Get())
                                      owner->GetVideoFreeLife();
                              })
        .SetText(engine::Localization::Text(kFreeKey));
    AddCornerCloseButton(root, dialog, [handle] {
        if (OutOfLivesDialog* owner = handle.Get()) owner->Close();
    });
}

// A refill for coins; the coins come back when the lives cannot be stored.
bool BuyRefill() {
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    const int cost = persistence::ShopConfigData::Life.CostInCoins;
    // False means that the coins did not suffice and none were taken; AddLife answers it by
    // sending the player to the coin shop.
    if (!inventory.SpendItemIfPossible(InventoryItemType::Coins, cost)) return false;
    if (!LifeStatusHelper::Instance().Refill()) {
        engine::LogError("out of lives: the refill was not stored; coins given back");
        inventory.AddItemAmount(InventoryItemType::Coins, cost);
    }
    return true;
}

}  // namespace

// The price is written once, as it does not change while the dialog is open. Refresh fills the
// other labels and decides whether Update has anything to count.
void OutOfLivesDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    if (CostText)
        CostText->SetText(
            shell::IntExtensions::FormatInt(persistence::ShopConfigData::Life.CostInCoins));
    _counting = Refresh();
}

void OutOfLivesDialog::PlayDialogInAnimation() {
    // The object is switched on before the base class starts the animation, so that it does not
    // play on an inactive object.
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    SimpleDialog::PlayDialogInAnimation();
}

// Rewrites the labels once per kRefreshSeconds instead of on each frame, and stops for good when
// Refresh finds the lives full.
void OutOfLivesDialog::Update() {
    if (!_counting) return;
    _sinceRefresh += engine::Time::DeltaTime();
    if (_sinceRefresh < kRefreshSeconds) return;
    // Time beyond the interval is dropped. That does not make the countdown drift, because the
    // time left comes from the life data and is not summed up here.
    _sinceRefresh = 0.0f;
    _counting = Refresh();
}

// Returns true while lives are missing, which callers store in `_counting`. With no lives the
// title uses NoLives_Title, and from one life on MoreLives.
bool OutOfLivesDialog::Refresh() {
    const persistence::LifeData lives = Lives();
    if (TitleText) {
        TitleText->SetText(
            engine::Localization::Text(lives.LivesCount >= 1 ? kMoreLivesKey : kNoLivesKey));
    }
    // A count above the maximum is treated as full too, so no countdown is shown for it.
    const bool full = lives.LivesCount >= LifeStatusHelper::MaximumLifes;
    if (LifeCountText) LifeCountText->SetText(shell::IntExtensions::FormatInt(lives.LivesCount));
    if (TimeLeftText) {
        TimeLeftText->SetText(full
                                  ? engine::Localization::Text(kFullKey)
                                  : shell::DateTimeExtensions::FormatTimeLeft(lives.TimeLeft, ":"));
    }
    return !full;
}

// The maximum is tested first, so with full lives BuyRefill is not called, no coins are spent and
// the dialog simply closes. Once either flag is set, further presses do nothing.
void OutOfLivesDialog::AddLife() {
    if (refilled || needsToBuyCoins) return;
    // Full lives need no refill: nothing to pay for.
    if (Lives().LivesCount < LifeStatusHelper::MaximumLifes && !BuyRefill()) {
        needsToBuyCoins = true;
    } else {
        refilled = true;
    }
    // Refreshing before Close lets the dialog show the new count while it closes.
    _counting = Refresh();
    Close();
}

void OutOfLivesDialog::GetVideoFreeLife() {
    if (refilled || needsToBuyCoins) return;
    // The dialog may be gone when the reward arrives, so the callback holds a handle and not
    // `this`.
    const engine::Handle<OutOfLivesDialog> me(this);
    (void)ShowRewardedVideo(*this, [me] {
        OutOfLivesDialog* dialog = me.Get();
        // Checked again because the player may have bought the refill with coins between the
        // request and the reward.
        if (dialog == nullptr || dialog->refilled) return;
        dialog->refilled = true;
        (void)LifeStatusHelper::Instance().Refill();
        dialog->_counting = dialog->Refresh();
        dialog->Close();
    });
}

// The action runs after a refill, a video or a plain close alike and is not told which, so a
// caller that needs lives has to check them itself. Only a shortage of coins puts it off: the
// shop's callback then carries it.
void OutOfLivesDialog::OnDialogClosed() {
    if (!needsToBuyCoins) {
        shell::RunCloseAction(*this, ActionToPerformOnClose);
        return;
    }
    (void)ShowBuyCoins([fromGameplay = IsOpenedFromGameplay,
                        action = std::move(ActionToPerformOnClose)](InventoryItemType bought) {
        if (bought == InventoryItemType::None) {
            // The action is passed on and not run, so it waits for the reopened dialog to close.
            ShowOutOfLives(fromGameplay, action);
            return;
        }
        if (bought == InventoryItemType::Coins) (void)BuyRefill();
        if (action) action();
    });
}

const engine::Prefab& NoLivesLeftDialogTemplate() {
    static const engine::Prefab kTemplate("NoLivesLeftDialog", BuildOutOfLivesDialog);
    return kTemplate;
}

// Same builder as the template above under a second name, so a change to the builder changes both
// dialogs.
const engine::Prefab& NoLivesLeftGamePlayDialogTemplate() {
    static const engine::Prefab kTemplate("NoLivesLeftGamePlayDialog", BuildOutOfLivesDialog);
    return kTemplate;
}

namespace {
// Both names need a row, since ShowOutOfLives may ask for either.
[[maybe_unused]] const bool kRows = shell::DialogLibrary::Register({
    {shell::DialogName::NoLivesLeftDialog, {.single = NoLivesLeftDialogTemplate}},
    {shell::DialogName::NoLivesLeftGamePlayDialog, {.single = NoLivesLeftGamePlayDialogTemplate}},
});
}  // namespace

void ShowOutOfLives(bool fromGameplay, std::function<void()> actionOnClose) {
    auto* dialog = shell::DialogManager::Instance().ShowDialog<OutOfLivesDialog>(
        fromGameplay ? shell::DialogName::NoLivesLeftGamePlayDialog
                     : shell::DialogName::NoLivesLeftDialog);
    if (dialog == nullptr) {
        engine::LogWarning("out of lives: could not be shown");
        // The caller's flow continues even though no dialog appeared.
        if (actionOnClose) actionOnClose();
        return;
    }
    // Both fields are set after ShowDialog has returned, so code that runs while the dialog is
    // being created must not rely on them.
    dialog->IsOpenedFromGameplay = fromGameplay;
    dialog->ActionToPerformOnClose = std::move(actionOnClose);
}

}  // namespace dialogs
