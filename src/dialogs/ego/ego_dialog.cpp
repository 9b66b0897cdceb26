/*
 * Offers five more moves for coins or a rewarded video, and decides what follows when the dialog
 * closes. ShowExtraMovesOffer shows a template, then SetLevel fills in the price, the items and
 * the choice between the buy and the free button. The click handlers take the payment or note that
 * coins are lacking, set flags and close; OnDialogClosed reads those flags and goes on to the coin
 * shop, the lost dialog or the continued level. The special items reach the level through a static
 * list, filled just before the level is told to continue.
 */
#include "dialogs/ego/ego_dialog.h"

#include "board/core/level.h"
#include "board/core/tap_blocks.h"
#include "board/panel/image_library.h"
#include "dialogs/ego/ego_offer.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/rewarded_video.h"
#include "dialogs/shop/buy_coins_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "shell/buttons/button_kinds.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::InventoryItemType;

constexpr std::string_view kTitleKey = "EgoDialog_Title";
constexpr std::string_view kInfoKey = "EgoDialog_Info";
constexpr std::string_view kFreeKey = "EgoDialog_Free";
constexpr std::string_view kBalanceKey = "EgoDialog_Balance";
constexpr std::string_view kMovesIconSprite = "sprites/ui/extra_moves.svg";

constexpr engine::Vec3 kInfoPosition{0.0f, 1.45f};
constexpr float kInfoSize = 0.36f;
constexpr engine::Vec3 kMovesIconPosition{-2.0f, 0.1f};
// The room the moves icon takes in the row beside the offer's items.
constexpr float kMovesIconWidth = 1.5f;
constexpr float kMovesIconScale = 0.8f;
constexpr float kMoveCountSize = 0.62f;
constexpr engine::Vec3 kItemsPosition{-0.2f, 0.2f};
constexpr float kItemSpacing = 1.05f;
constexpr float kItemRowOffset = 0.42f;
constexpr std::size_t kItemsPerRow = 3;
constexpr float kItemScale = 0.8f;
constexpr engine::Vec3 kWalletPosition{0.0f, -0.95f};
constexpr float kWalletTextSize = 0.34f;
constexpr engine::Vec3 kWalletCaptionPosition{-0.05f, 0.02f};
constexpr engine::Vec3 kWalletCoinPosition{0.25f, 0.0f};
constexpr float kWalletCoinScale = 0.45f;
constexpr engine::Vec3 kWalletAmountPosition{0.55f, 0.02f};
constexpr engine::Vec3 kButtonPosition{0.0f, -1.95f};
constexpr engine::Vec3 kButtonIconPosition{-0.8f, 0.06f};
constexpr engine::Vec3 kButtonTextPosition{0.35f, 0.08f};
constexpr float kButtonIconScale = 0.6f;

engine::Preferences& Prefs() {
    return engine::Preferences::Instance();
}

void DecreaseTapBlock() {
    board::DecreaseTapBlock();
}

std::string InfoText(int moves) {
    return engine::FillNumberSlots(engine::Localization::Text(kInfoKey), {moves});
}

// Empty when there is no image library or the type has no picture here; SetLevel then hides the
// icon.
std::optional<engine::Sprite> ItemSprite(board::ItemType type) {
    board::ImageLibrary* images = board::ImageLibrary::Instance();
    if (images == nullptr) return std::nullopt;
    switch (type) {
        case board::ItemType::Rocket:
            return images->Get(board::LibrarySprite::Rocket);
        case board::ItemType::Bomb:
            return images->Get(board::LibrarySprite::Bomb);
        case board::ItemType::DiscoBall:
            return images->Get(board::LibrarySprite::DiscoBallUi);
        default:
            return std::nullopt;
    }
}

// A buy button with its price (or the word free) beside its icon.
engine::GameObject& AddOfferButton(engine::GameObject& root, EgoDialog& dialog, const char* name,
                                   std::string_view icon, std::function<void()> onClick,
                                   engine::Handle<engine::TextLabel>& label) {
    // The caption starts out empty: the price or the free text is written later through the label
    // handle, which is why label is an output parameter.
    engine::GameObject& button = AddLabelledButton(root, dialog, name, kGreenButtonSprite,
                                                   kButtonPosition, "", std::move(onClick))
                                     .gameObject();
    engine::GameObject& picture = engine::CreateGameObject("Icon", &button);
    picture.transform().SetLocalPosition(kButtonIconPosition);
    picture.transform().SetLocalScale(kButtonIconScale);
    AddSprite(picture, icon, Order::ButtonText);
    // The name has to match the child that AddLabelledButton makes for its caption. The caption
    // moves right of centre to leave room for the icon.
    engine::GameObject* text = button.FindChild("Label");
    text->transform().SetLocalPosition(kButtonTextPosition);
    label = text->GetComponent<engine::TextLabel>();
    return button;
}

void BuildEgoDialog(engine::GameObject& root, int egoId) {
    auto& dialog = root.AddComponent<EgoDialog>();
    AddCard(root, dialog);
    const engine::Handle<EgoDialog> handle(dialog);
    AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold, kTitleColor, Order::Text)
        .SetText(engine::Localization::Text(kTitleKey));
    dialog.InfoText = AddText(root, "InfoText", kInfoPosition, kInfoSize, engine::kFontBold,
                              kMessageColor, Order::Text);

    engine::GameObject& moves = engine::CreateGameObject("MovesIcon", &root);
    moves.transform().SetLocalPosition(kMovesIconPosition);
    moves.transform().SetLocalScale(kMovesIconScale);
    AddSprite(moves, kMovesIconSprite, Order::Picture);
    // The label hangs under an icon scaled to 0.8, so its size is divided by that: 0.62 / 0.8 =
    // 0.775, which shows as 0.62.
    dialog.MoveCountText =
        AddText(moves, "MoveCountText", {0.0f, 0.06f}, kMoveCountSize / kMovesIconScale,
                engine::kFontBold, kMessageColor, Order::Text);
    dialog.MovesIcon = moves;

    engine::GameObject& items = engine::CreateGameObject("Items", &root);
    items.transform().SetLocalPosition(kItemsPosition);
    for (int i = 0; i < EgoDialog::kMaxItemIcons; ++i) {
        engine::GameObject& icon = engine::CreateGameObject("Item" + std::to_string(i), &items);
        icon.transform().SetLocalScale(kItemScale);
        auto& renderer = icon.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingLayerId(UiLayer());
        renderer.SetSortingOrder(static_cast<int>(Order::Picture));
        dialog.ItemIcons[static_cast<std::size_t>(i)] = renderer;
        icon.SetActive(false);
    }

    // The player's coins, said to be theirs so that the number does not read as a price.
    engine::GameObject& wallet = engine::CreateGameObject("Wallet", &root);
    wallet.transform().SetLocalPosition(kWalletPosition);
    engine::TextLabel& caption =
        AddText(wallet, "WalletCaption", kWalletCaptionPosition, kWalletTextSize,
                engine::kFontRegular, kMessageColor, Order::Text);
    // The caption is right-aligned and the amount left-aligned, so both grow away from the coin
    // between them and a long balance does not run over it.
    caption.SetAlignment(engine::TextAlignment::Right);
    caption.SetText(engine::Localization::Text(kBalanceKey));
    engine::GameObject& walletCoin = engine::CreateGameObject("Coin", &wallet);
    walletCoin.transform().SetLocalPosition(kWalletCoinPosition);
    walletCoin.transform().SetLocalScale(kWalletCoinScale);
    AddSprite(walletCoin, kCoinSprite, Order::Picture);
    dialog.UserCoins = AddText(wallet, "UserCoins", kWalletAmountPosition, kWalletTextSize,
                               engine::kFontBold, kMessageColor, Order::Text);
    dialog.UserCoins->SetAlignment(engine::TextAlignment::Left);

    engine::Handle<engine::TextLabel> freeLabel;
    dialog.BuyButton = AddOfferButton(
        root, dialog, "BuyButton", kCoinSprite,
        [handle] {
            if (EgoDialog* owner = handle.Get()) owner->OnBuyClicked();
        },
        dialog.CostText);
    // Without a free button, FreeButton stays an empty handle, and SetLevel passes that on to
    // ego_offer::IsFree.
    if (EgoTemplateHasFreeButton(egoId)) {
        engine::GameObject& free = AddOfferButton(
            root, dialog, "FreeButton", kVideoSprite,
            [handle] {
                if (EgoDialog* owner = handle.Get()) owner->OnFreeClicked();
            },
            freeLabel);
        freeLabel->SetText(engine::Localization::Text(kFreeKey));
        // Both buttons stand at kButtonPosition, so this one stays hidden until SetLevel shows one
        // and hides the other.
        free.SetActive(false);
        dialog.FreeButton = free;
    }

    dialog.CloseButton = AddCornerCloseButton(root, dialog, [handle] {
                             if (EgoDialog* owner = handle.Get()) owner->Close();
                         }).gameObject();
}

}  // namespace

std::vector<board::ItemType>& EgoDialog::EGOItems() {
    return _egoItems;
}

void EgoDialog::ResetStatics() {
    _egoItems.clear();
}

void EgoDialog::PopulateEgoList(int egoId) {
    EGOItems() = ego_offer::Items(egoId);
}

void EgoDialog::DialogCreated() {
    SetFrameCreated(engine::Time::FrameCount());
    DisableColliders();
    // Starts one screen width beyond the left edge: with edges at -5 and 5 that is x = -15. The
    // colliders are off until the slide in is under way.
    transform().SetPosition(
        {shell::CameraHelper::Left().x - shell::CameraHelper::Width(), 0.0f, kZ});
}

void EgoDialog::PlayDialogInAnimation() {
    KillInAnimation();
    const engine::Handle<EgoDialog> me(this);
    _inAnimation = engine::MakeSequence();
    // The slide takes 1.5 seconds, but the colliders come on at 0.5, so the player can tap before
    // the card has settled. InsertCallback sets a time on the sequence, where an appended callback
    // would wait for the slide to end.
    _inAnimation
        .Append(engine::MoveXTween(gameObject(), 0.0f, kInSeconds)
                    .SetEase(engine::Ease::Back(engine::EaseMode::Out, kOvershoot)))
        .InsertCallback(kCollidersOnSeconds, [me] {
            if (EgoDialog* dialog = me.Get()) dialog->EnableColliders();
        });
    StartInAnimation();
}

engine::Sequence EgoDialog::PlayDialogOutAnimation() {
    // The kill comes before the colliders go off: a callback still pending from the slide in would
    // switch them on again.
    KillInAnimation();
    DisableColliders();
    engine::Sequence out = engine::MakeSequence();
    out.Append(engine::MoveXTween(gameObject(),
                                  shell::CameraHelper::Right().x + shell::CameraHelper::Width(),
                                  kOutSeconds)
                   .SetEase(engine::Ease::Back(engine::EaseMode::In, kOvershoot)))
        .BindTo(gameObject());
    return out;
}

void EgoDialog::PlayDialogOutFast() {
    KillInAnimation();
    DisableColliders();
    transform().SetPosition(
        {shell::CameraHelper::Right().x + shell::CameraHelper::Width(), 0.0f, kZ});
}

void EgoDialog::SetLevel(board::Level& offered, int index) {
    // Answers from an earlier offer must not last if the same object is used again, since
    // OnDialogClosed goes by these flags.
    purchaseDone = false;
    needsToBuyCoins = false;
    shouldContinue = false;
    level = offered;
    egoId = ego_offer::EgoId(index);
    package = ego_offer::Package(egoId);
    const int won = persistence::LevelHelper::Instance().GetHighestLevelUserWon();
    _cost = ego_offer::Cost(egoId, won);

    const std::int64_t coins =
        persistence::InventoryHelper::Instance().GetItemAmount(InventoryItemType::Coins);
    if (UserCoins) UserCoins->SetText(shell::IntExtensions::FormatInt(coins));
    if (CostText) CostText->SetText(shell::IntExtensions::FormatInt(_cost));
    if (MoveCountText) MoveCountText->SetText("+" + shell::IntExtensions::FormatInt(moveCount));
    // The qualifier is needed: inside the class InfoText names the label handle and hides the
    // function.
    if (InfoText) InfoText->SetText(dialogs::InfoText(moveCount));

    const std::vector<board::ItemType> items = ego_offer::Items(egoId);
    // The moves and the items stand as one row centred on the card.
    const float columns = static_cast<float>(std::min(items.size(), kItemsPerRow));
    // With two items the row is 1.5 + 2 * 1.05 = 3.6 wide and starts at -1.8; the moves icon is
    // centred at -1.05 and the items at 0.225 and 1.275. More than three items wrap, so the width
    // stops growing at three columns.
    const float rowStart = -(kMovesIconWidth + columns * kItemSpacing) / 2;
    if (engine::GameObject* moves = MovesIcon.Get()) {
        moves->transform().SetLocalPosition(
            {items.empty() ? 0.0f : rowStart + kMovesIconWidth / 2, kMovesIconPosition.y});
    }
    // The dialog keeps no handle to the Items object, so it is reached as the parent of the first
    // icon.
    const engine::SpriteRenderer* first = ItemIcons[0].Get();
    if (engine::GameObject* row = first != nullptr ? first->gameObject().Parent() : nullptr) {
        row->transform().SetLocalPosition(
            {rowStart + kMovesIconWidth + kItemSpacing / 2, kItemsPosition.y});
    }
    for (std::size_t i = 0; i < ItemIcons.size(); ++i) {
        engine::SpriteRenderer* icon = ItemIcons[i].Get();
        if (icon == nullptr) continue;
        // Slots past the end of the list, and items with no picture, come out empty and are
        // hidden, which also clears icons shown for an earlier offer.
        const std::optional<engine::Sprite> sprite =
            i < items.size() ? ItemSprite(items[i]) : std::nullopt;
        if (sprite) icon->SetSprite(*sprite);
        icon->gameObject().SetActive(sprite.has_value());
        // Three to a row; a second row only for more.
        const float row = items.size() <= kItemsPerRow ? 0.0f
                          : i < kItemsPerRow           ? kItemRowOffset
                                                       : -kItemRowOffset;
        // Positions are relative to the first column. Of four items the first three stand at y
        // 0.42 and the fourth at x 0, y -0.42.
        icon->transform().SetLocalPosition(
            {static_cast<float>(i % kItemsPerRow) * kItemSpacing, row, 0.0f});
    }

    const int counter = Prefs().GetInt(KeyEgoCounter, 0);
    isFreeEgo = ego_offer::IsFree(counter, won, FreeButton.IsAlive());
    // Counts paid offers as they are shown, bought or not. A free offer leaves the counter as it
    // is until its video is rewarded, which sets it to 1.
    if (!isFreeEgo) Prefs().SetInt(KeyEgoCounter, counter + 1);
    if (engine::GameObject* buy = BuyButton.Get()) buy->SetActive(!isFreeEgo);
    if (engine::GameObject* free = FreeButton.Get()) free->SetActive(isFreeEgo);
}

void EgoDialog::OnBuyClicked() {
    // Stops a second tap from paying twice, or from trying to pay again once the shop is due.
    if (purchaseDone || needsToBuyCoins) return;
    if (persistence::InventoryHelper::Instance().SpendItemIfPossible(InventoryItemType::Coins,
                                                                     _cost)) {
        FinishPurchase();
    } else {
        needsToBuyCoins = true;
    }
    Close();
}

void EgoDialog::OnFreeClicked() {
    const engine::Handle<EgoDialog> me(this);
    (void)ShowRewardedVideo(*this, [me] {
        EgoDialog* dialog = me.Get();
        // The reward may arrive when the dialog is gone, hence the handle; the purchaseDone test
        // keeps a repeated call from releasing the tap block twice.
        if (dialog == nullptr || dialog->purchaseDone) return;
        Prefs().SetInt(KeyEgoCounter, 1);
        dialog->FinishPurchase();
        dialog->Close();
    });
}

void EgoDialog::FinishPurchase() {
    // A purchase made in this dialog releases the tap block here, a declined offer in
    // OnDialogClosed; doing both would count it down twice.
    purchaseDone = true;
    shouldContinue = level.IsAlive();
    DecreaseTapBlock();
}

void EgoDialog::OnDialogClosed() {
    // This branch has to come first: purchaseDone is false here too, so the test further down
    // would show the lost dialog in place of the shop.
    if (needsToBuyCoins) {
        // The coin shop, then the same offer again, unless the shop brought enough to buy it.
        const engine::Handle<board::Level> offered = level;
        // The coin shop runs this as its close action: what it throws is logged there.
        (void)ShowBuyCoins([offered, id = egoId, cost = _cost](InventoryItemType bought) {
            board::Level* current = offered.Get();
            if (current == nullptr) return;
            // None means nothing was bought. Otherwise the offer is paid at the price already
            // shown, and the level goes on with no second dialog.
            if (bought != InventoryItemType::None &&
                persistence::InventoryHelper::Instance().SpendItemIfPossible(
                    InventoryItemType::Coins, cost)) {
                DecreaseTapBlock();
                PopulateEgoList(id);
                current->ContinueLevelAfterDelay(kContinueDelaySeconds);
                return;
            }
            // The tap block has not been released on this path, so it lasts into the repeated
            // offer.
            ShowExtraMovesOffer(*current, id, id);
        });
        return;
    }
    board::Level* current = level.Get();
    if (!purchaseDone) {
        // The lost dialog is shown before the block is released, so this dialog's block still
        // holds while it is made.
        if (current != nullptr) ShowLostDialog(*current);
        DecreaseTapBlock();
        return;
    }
    if (shouldContinue && current != nullptr) {
        // The items go into the static list before the level is told to continue, since that is
        // where it gets them from.
        PopulateEgoList(egoId);
        current->ContinueLevelAfterDelay(kContinueDelaySeconds);
        isFreeEgo = false;
    }
}

const engine::Prefab& EgoDialogTemplate(int egoId) {
    // Made on the first call. A prefab's builder takes just the root, so each lambda fixes the
    // offer number for it.
    static const std::array<engine::Prefab, ego_offer::kOfferCount> kTemplates{
        engine::Prefab("EgoDialog1", [](engine::GameObject& root) { BuildEgoDialog(root, 1); }),
        engine::Prefab("EgoDialog2", [](engine::GameObject& root) { BuildEgoDialog(root, 2); }),
        engine::Prefab("EgoDialog3", [](engine::GameObject& root) { BuildEgoDialog(root, 3); }),
        engine::Prefab("EgoDialog4", [](engine::GameObject& root) { BuildEgoDialog(root, 4); }),
        engine::Prefab("EgoDialog5", [](engine::GameObject& root) { BuildEgoDialog(root, 5); }),
    };
    return kTemplates[static_cast<std::size_t>(ego_offer::EgoId(egoId) - 1)];
}

namespace {
// One offer per row index; offer n is index n - 1.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::EgoDialogs, {.array = [](std::size_t index) -> const engine::Prefab* {
        // Index 0 gives EgoDialog1 and index 4 gives EgoDialog5; an index past the end gets null
        // instead of a template.
        if (index >= static_cast<std::size_t>(ego_offer::kOfferCount)) return nullptr;
        return &EgoDialogTemplate(static_cast<int>(index) + 1);
    }});
}  // namespace

void ShowExtraMovesOffer(board::Level& level, int dialogNo, int offerIndex) {
    // The level's first offer comes from the pool its scene made.
    auto* dialog = shell::DialogManager::Instance().ShowDialog<EgoDialog>(
        shell::DialogName::EgoDialogs, {.readFromPool = offerIndex == 1},
        static_cast<std::size_t>(ego_offer::EgoId(dialogNo) - 1));
    if (dialog == nullptr) return;
    // Has to run before the log line, which reads the price and the free flag set here.
    dialog->SetLevel(level, offerIndex);
    engine::LogInfo(
        "extra moves: offer ", offerIndex, " of level ", level.LevelNo, ", ",
        dialog->IsFreeEgo() ? "free for a video" : std::to_string(dialog->Cost()) + " coins");
}

}  // namespace dialogs
