/*
 * Offers one booster package for coins and takes a player who is short of them through the coin
 * shop and back. ShowBuyResources opens the dialog and SetResourceItem fills it for a type.
 * AddResources either completes the purchase or notes that coins are missing, and closes the
 * dialog in both cases. OnDialogClosed then reads that outcome: it reports to the caller, or opens
 * the coin shop and passes the caller's callback along, so that a reopened offer can still answer
 * it.
 */
#include "dialogs/shop/buy_resources_dialog.h"

#include "dialogs/shop/buy_coins_dialog.h"
#include "dialogs/shop/shop_parts.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "persistence/player/inventory_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::InventoryItemType;

constexpr std::string_view kBuyKey = "Buy";
constexpr engine::Vec3 kContentPosition{0.0f, 1.45f};
constexpr engine::Vec3 kPicturePosition{-0.3f, -0.75f};
constexpr engine::Vec3 kCountPosition{1.3f, -0.05f};
constexpr engine::Vec3 kBuyPosition{0.0f, -1.95f};

void BuildBuyResourcesDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<BuyResourcesDialog>();
    AddCard(root, dialog);
    // The texts and the picture depend on the booster type, so the builder only creates them and
    // keeps handles; SetResourceItem fills them in.
    dialog.TitleText = AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold,
                               kTitleColor, Order::Text);
    dialog.ContentText = AddText(root, "Content", kContentPosition, 0.34f, engine::kFontBold,
                                 kMessageColor, Order::Text);
    engine::GameObject& picture = Child(root, "Picture", kPicturePosition);
    engine::GameObject& image = Child(picture, "Image", {});
    auto& renderer = image.AddComponent<engine::SpriteRenderer>();
    // A renderer added by hand needs its layer and order set here, to be drawn with the card's
    // other parts.
    renderer.SetSortingLayerId(UiLayer());
    renderer.SetSortingOrder(static_cast<int>(Order::Picture));
    dialog.InventoryItemImage = renderer;
    dialog.CountText =
        AddText(root, "Count", kCountPosition, 0.6f, engine::kFontBold, kMessageColor, Order::Text);
    const engine::Handle<BuyResourcesDialog> handle(dialog);
    // AddIconButton returns the button's label, which is kept so that the price can be written
    // later.
    dialog.CostText = shop_parts::AddIconButton(root, dialog, "BuyButton", kGreenButtonSprite,
                                                kCoinSprite, kBuyPosition, 1.0f, [handle] {
                                                    if (BuyResourcesDialog* owner = handle.Get())
                                                        owner->AddResources();
                                                });
    AddCornerCloseButton(root, dialog, [handle] {
        if (BuyResourcesDialog* owner = handle.Get()) owner->Close();
    });
}

}  // namespace

// Types without a case get the struct's defaults: no terms, scale 2.0 and position (0, 0.8).
// SetResourceItem then builds the texts from TypeName, so PaintBrush gets the title "PaintBrush"
// and the localized "Buy" followed by that name.
ResourceLook LookOf(InventoryItemType type) {
    switch (type) {
        case InventoryItemType::Hammer:
            return {"Hammer", "HammerBuy", 1.35f, {0.0f, 0.864f}};
        case InventoryItemType::Anvil:
            return {"Anvil", "AnvilBuy", 1.29f, {0.14f, 0.8f}};
        case InventoryItemType::BoxingGlove:
            return {"BoxingGlove", "BoxingGloveBuy", 1.79f, {0.0f, 0.8f}};
        case InventoryItemType::Rocket:
            return {"Rocket", "RocketBuy", 1.315f, {0.0f, 0.855f}};
        case InventoryItemType::Bomb:
            return {"Bomb", "BombBuy", 1.35f, {0.019f, 0.864f}};
        case InventoryItemType::DiscoBall:
            return {"DiscoBall", "DiscoBallBuy", 1.315f, {0.0f, 0.8f}};
        case InventoryItemType::Dice:
            // The terms are localization keys and differ from the type's name here: TypeName gives
            // "Dice" for the same type.
            return {"Shuffle", "ShuffleBuy", 1.26f, {0.0f, 0.8f}};
        default:
            return {};
    }
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// newly added type. None and values outside the enum both end up at the last return.
std::string_view TypeName(InventoryItemType type) {
    switch (type) {
        case InventoryItemType::Coins:
            return "Coins";
        case InventoryItemType::Hammer:
            return "Hammer";
        case InventoryItemType::Anvil:
            return "Anvil";
        case InventoryItemType::BoxingGlove:
            return "BoxingGlove";
        case InventoryItemType::Rocket:
            return "Rocket";
        case InventoryItemType::Bomb:
            return "Bomb";
        case InventoryItemType::DiscoBall:
            return "DiscoBall";
        case InventoryItemType::Extra5Moves:
            return "Extra5Moves";
        case InventoryItemType::Dice:
            return "Dice";
        case InventoryItemType::UserType:
            return "UserType";
        case InventoryItemType::Stars:
            return "Stars";
        case InventoryItemType::Life:
            return "Life";
        case InventoryItemType::PaintBrush:
            return "PaintBrush";
        case InventoryItemType::None:
            break;
    }
    return "None";
}

// Has to run before the buy button is of use, as it sets the type, the package and the callback
// that the button and the close rely on. Both flags are reset, so the offer starts as not yet
// answered. Labels whose handles are empty are skipped.
void BuyResourcesDialog::SetResourceItem(InventoryItemType type,
                                         std::function<void(InventoryItemType)> closed) {
    itemType = type;
    onClosed = std::move(closed);
    itemsAdded = false;
    needsToBuyCoins = false;
    package = persistence::ShopConfigData::GetBoosterPackage(type);
    const ResourceLook look = LookOf(type);
    // TypeName returns a view; the owned string is needed for the concatenation in the content
    // text below.
    const std::string name(TypeName(type));
    if (TitleText) {
        TitleText->SetText(look.titleTerm.empty() ? name
                                                  : engine::Localization::Text(look.titleTerm));
    }
    if (ContentText) {
        ContentText->SetText(look.contentTerm.empty()
                                 ? engine::Localization::Text(kBuyKey) + " " + name
                                 : engine::Localization::Text(look.contentTerm));
    }
    if (CostText) CostText->SetText(shell::IntExtensions::FormatInt(package.CostInCoins));
    if (CountText)
        CountText->SetText(fmt::format("x{}", shell::IntExtensions::FormatInt(package.Count)));
    if (engine::SpriteRenderer* image = InventoryItemImage.Get())
        shop_parts::PlaceInventoryImage(*image, type, look.imageScale, look.imagePosition);
}

void BuyResourcesDialog::AddResources() {
    // Either flag means a press was already handled. Without this check a second press while the
    // dialog closes could pay for the package twice.
    if (itemsAdded || needsToBuyCoins) return;
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    // The coins are taken first and the booster is added only if that succeeded, so a short
    // balance adds nothing.
    if (inventory.SpendItemIfPossible(InventoryItemType::Coins, package.CostInCoins)) {
        shell::AudioManager::Play(shell::AudioTag::UiBuyBooster, shell::PlayMode::Frame);
        inventory.AddItemAmount(itemType, package.Count);
        itemsAdded = true;
    } else {
        // Nothing is opened yet: the flag makes OnDialogClosed show the coin shop once this dialog
        // has closed.
        needsToBuyCoins = true;
    }
    Close();
}

void BuyResourcesDialog::OnDialogClosed() {
    // Without missing coins the caller hears the result here: the type after a purchase, None when
    // the player just closed the dialog. Otherwise the type, the package and the callback are
    // carried in the shop's callback itself, which therefore does not need this dialog to live on.
    if (!needsToBuyCoins) {
        shell::RunCloseAction(*this, [this] {
            if (onClosed) onClosed(itemsAdded ? itemType : InventoryItemType::None);
        });
        return;
    }
    (void)ShowBuyCoins([type = itemType, package = package,
                        closed = std::move(onClosed)](InventoryItemType bought) mutable {
        // None brings the same offer back and hands the caller's callback to the new dialog, so
        // the caller is not told anything yet. Moving `closed` out of the capture is why the
        // lambda is mutable.
        if (bought == InventoryItemType::None) {
            ShowBuyResources(type, std::move(closed));
            return;
        }
        persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
        const bool added =
            inventory.SpendItemIfPossible(InventoryItemType::Coins, package.CostInCoins);
        if (added) inventory.AddItemAmount(type, package.Count);
        if (closed) closed(added ? type : InventoryItemType::None);
    });
}

// Built on first use and then shared by later calls.
const engine::Prefab& BuyResourcesDialogTemplate() {
    static const engine::Prefab kTemplate("BuyResourcesDialog", BuildBuyResourcesDialog);
    return kTemplate;
}

namespace {
// Initialising this variable registers the dialog, which ShowBuyResources later asks for by the
// same name.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::BuyResourcesDialog, {.single = BuyResourcesDialogTemplate});
}  // namespace

// If the dialog cannot be shown, the caller hears None before this returns. `onClosed` is moved
// only after that check, so the failure branch still has it to call.
void ShowBuyResources(InventoryItemType type, std::function<void(InventoryItemType)> onClosed) {
    auto* dialog = shell::DialogManager::Instance().ShowDialog<BuyResourcesDialog>(
        shell::DialogName::BuyResourcesDialog);
    if (dialog == nullptr) {
        engine::LogWarning("buy booster: could not be shown");
        if (onClosed) onClosed(InventoryItemType::None);
        return;
    }
    dialog->SetResourceItem(type, std::move(onClosed));
}

}  // namespace dialogs
