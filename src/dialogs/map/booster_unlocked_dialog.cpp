/*
 * Builds the notice for an unlocked booster and fills it in for one item type. The builder lays
 * out a card with an empty title, description and picture and leaves handles to them on the
 * dialog; SetResourceItem later writes through those handles, so the content has to be set on each
 * shown dialog. The OK button and the corner button share one close action, and the closing hook
 * then passes on the stored callback. The texts and picture placement come from a small table,
 * with a plain fallback for types it does not hold.
 */
#include "dialogs/map/booster_unlocked_dialog.h"

#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/shop_parts.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/default_dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_parts.h"

#include <algorithm>
#include <array>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;
using persistence::InventoryItemType;

// The type is the search key. The terms are localization keys, not texts, so the table can be a
// compile-time constant and the language is looked up when a look is asked for.
struct LookRow {
    InventoryItemType type;
    std::string_view titleTerm;
    std::string_view descriptionTerm;
    float imageScale;
    engine::Vec2 imagePosition;
};
// A term need not match its type's name: Dice is shown with the Shuffle texts.
constexpr std::array<LookRow, 4> kLooks{{
    {InventoryItemType::Hammer, "Hammer", "HammerBuy", 1.352f, {0.0f, 0.086f}},
    {InventoryItemType::Anvil, "Anvil", "AnvilBuy", 1.26f, {0.225f, 0.012f}},
    {InventoryItemType::BoxingGlove, "BoxingGlove", "BoxingGloveBuy", 1.6f, {0.037f, 0.104f}},
    {InventoryItemType::Dice, "Shuffle", "ShuffleBuy", 1.11f, {0.0f, 0.095f}},
}};
constexpr std::string_view kBuyKey = "Buy";
constexpr std::string_view kHeaderKey = "BoosterUnlocked_Header";
constexpr std::string_view kOkKey = "BoosterUnlocked_Ok";
constexpr std::string_view kCardSprite = "sprites/ui/booster_unlocked_card.svg";

constexpr engine::Vec3 kHeaderPosition{0.0f, 1.4f};
constexpr engine::Vec3 kPicturePosition{0.0f, 0.2f};
constexpr engine::Vec3 kDescriptionPosition{0.0f, -1.2f};
constexpr engine::Vec3 kOkPosition{0.0f, -2.2f};

void BuildBoosterUnlockedDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<BoosterUnlockedDialog>();
    AddCard(root, dialog);
    dialog.TitleText = AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold,
                               kTitleColor, Order::Text);
    AddText(root, "Header", kHeaderPosition, 0.34f, engine::kFontBold, kMessageColor, Order::Text)
        .SetText(engine::Localization::Text(kHeaderKey));
    engine::GameObject& picture = Child(root, "Picture", kPicturePosition);
    AddSprite(Child(picture, "Card", {}, 0.8f), kCardSprite, Order::Picture);
    // Gets no sprite here, because the picture depends on the item type; only its layer and order
    // are fixed while building.
    auto& image = Child(picture, "Image", {}).AddComponent<engine::SpriteRenderer>();
    image.SetSortingLayerId(UiLayer());
    image.SetSortingOrder(static_cast<int>(Order::Text));
    dialog.InventoryItemImage = image;
    dialog.DescriptionText = AddText(root, "Description", kDescriptionPosition, 0.3f,
                                     engine::kFontRegular, kMessageColor, Order::Text);
    // The click action keeps a handle and resolves it at each click, so a click whose dialog no
    // longer resolves does nothing.
    const engine::Handle<BoosterUnlockedDialog> handle(dialog);
    const auto close = [handle] {
        if (BoosterUnlockedDialog* owner = handle.Get()) owner->Close();
    };
    AddLabelledButton(root, dialog, "OkButton", kGreenButtonSprite, kOkPosition,
                      engine::Localization::Text(kOkKey), close);
    AddCornerCloseButton(root, dialog, close);
}

}  // namespace

// A type outside the table gets its raw type name as title, and the localized Buy text, a space
// and that name as description. Scale and position then keep the struct's defaults, 2.0 and (0,
// 0.8).
BoosterUnlockedLook BoosterUnlockedLookOf(InventoryItemType type) {
    const auto* row = std::ranges::find(kLooks, type, &LookRow::type);
    if (row != kLooks.end()) {
        return {engine::Localization::Text(row->titleTerm),
                engine::Localization::Text(row->descriptionTerm), row->imageScale,
                row->imagePosition};
    }
    const std::string name(TypeName(type));
    return {name, engine::Localization::Text(kBuyKey) + " " + name};
}

// Replaces the callback stored before, so SetBooster, which passes an empty one, also clears it.
// Each handle is tested on its own: a missing label or image is skipped and the rest is still
// filled.
void BoosterUnlockedDialog::SetResourceItem(InventoryItemType type, std::function<void()> onClose) {
    OnClose = std::move(onClose);
    const BoosterUnlockedLook look = BoosterUnlockedLookOf(type);
    if (engine::TextLabel* title = TitleText.Get()) title->SetText(look.title);
    if (engine::TextLabel* description = DescriptionText.Get())
        description->SetText(look.description);
    if (engine::SpriteRenderer* image = InventoryItemImage.Get())
        shop_parts::PlaceInventoryImage(*image, type, look.imageScale, look.imagePosition);
}

void BoosterUnlockedDialog::PlayDialogInAnimation() {
    SimpleDialog::PlayDialogInAnimation();
    shell::AudioManager::PlayStingerWithoutStopingSong(shell::Stingers::StingerBoosterUnlocked);
}

// The callback is passed on here and not in the click action, so it does not matter which button
// closed the dialog.
void BoosterUnlockedDialog::OnDialogClosed() {
    shell::RunCloseAction(*this, OnClose);
}

const engine::Prefab& BoosterUnlockedDialogTemplate() {
    static const engine::Prefab kTemplate("BoosterUnlockedDialog", BuildBoosterUnlockedDialog);
    return kTemplate;
}

namespace {
// Nothing reads this constant; its initializer registers the template during static
// initialization. The row holds the function and not its result, so no prefab is made at that
// point.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::BoosterUnlockedDialog, {.single = BoosterUnlockedDialogTemplate});
}  // namespace

}  // namespace dialogs
