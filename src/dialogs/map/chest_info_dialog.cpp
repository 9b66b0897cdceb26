/*
 * Builds the two notices about a chest that is still closed and writes their message. One builder
 * makes both templates; a small look record supplies the title and the chest picture that differ
 * between them. The message label starts empty and gets its text from one of the two setters,
 * which put a number into a localized sentence. Both templates are registered under their own
 * dialog names.
 */
#include "dialogs/map/chest_info_dialog.h"

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/text_label.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_parts.h"

namespace dialogs {
namespace {

using namespace shell::dialog_parts;

constexpr std::string_view kOkKey = "GenericMessageDialog_Ok";
constexpr std::string_view kRaysSprite = "sprites/ui/chest_info_rays.svg";
constexpr engine::Vec3 kChestPosition{0.0f, 0.5f};
constexpr engine::Vec3 kMessagePosition{0.0f, -1.0f};
constexpr engine::Vec3 kOkPosition{0.0f, -2.2f};

// The card: the chest standing in its rays, a lock on it, the message below.
struct ChestInfoLook {
    std::string_view titleKey;
    std::string_view chestSprite;
};
// These looks have static storage, so the template lambdas below can use them without a capture.
constexpr ChestInfoLook kPlimChest{"Chest_LevelTitle", "sprites/ui/chest_level.svg"};
constexpr ChestInfoLook kStarChest{"Chest_StarTitle", "sprites/ui/chest_star.svg"};
constexpr std::string_view kLockSprite = "sprites/boosters/lock.svg";

// The look decides only title and art. The message is not part of it, so whoever shows the dialog
// has to call the setter that belongs to the chosen template.
void BuildChestInfoDialog(engine::GameObject& root, const ChestInfoLook& look) {
    auto& dialog = root.AddComponent<ChestInfoDialog>();
    AddCard(root, dialog);
    AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold, kTitleColor, Order::Text)
        .SetText(engine::Localization::Text(look.titleKey));
    engine::GameObject& chest = Child(root, "Chest", kChestPosition);
    // Rays, chest and lock each take a different sorting order, so which one covers another does
    // not rest on the order in which they are added.
    AddSprite(Child(chest, "Rays", {}, 0.9f), kRaysSprite, Order::Picture);
    AddSprite(Child(chest, "Picture", {0.0f, 0.05f}, 0.7f), look.chestSprite, Order::Text);
    AddSprite(Child(chest, "Lock", {0.75f, -0.5f}, 1.0f), kLockSprite, Order::Button);
    dialog.MessageText = AddText(root, "Message", kMessagePosition, 0.34f, engine::kFontBold,
                                 kMessageColor, Order::Text);
    // Both close buttons copy this handle and test it on each click, so a dialog that no longer
    // resolves is left alone.
    const engine::Handle<ChestInfoDialog> handle(dialog);
    const auto close = [handle] {
        if (ChestInfoDialog* owner = handle.Get()) owner->Close();
    };
    AddLabelledButton(root, dialog, "OkButton", kGreenButtonSprite, kOkPosition,
                      engine::Localization::Text(kOkKey), close);
    AddCornerCloseButton(root, dialog, close);
}

}  // namespace

// The number goes into the slot of the localized sentence, which lets each language place it where
// it belongs. A second call replaces the whole message.
void ChestInfoDialog::SetPlimChestLevel(int level) {
    if (engine::TextLabel* message = MessageText.Get())
        message->SetText(
            engine::FillNumberSlots(engine::Localization::Text(kPlimChestKey), {level}));
}

void ChestInfoDialog::SetStarChestTargetCount(int count) {
    if (engine::TextLabel* message = MessageText.Get())
        message->SetText(
            engine::FillNumberSlots(engine::Localization::Text(kStarChestKey), {count}));
}

// The lambda fixes the look, since the builder takes two arguments while the prefab calls it with
// the root alone. The prefab is made at the first call and kept for the rest of the run.
const engine::Prefab& ChestInfoDialogTemplate() {
    static const engine::Prefab kTemplate("ChestInfoDialog", [](engine::GameObject& root) {
        BuildChestInfoDialog(root, kPlimChest);
    });
    return kTemplate;
}

const engine::Prefab& StarChestInfoDialogTemplate() {
    static const engine::Prefab kTemplate("StarChestInfoDialog", [](engine::GameObject& root) {
        BuildChestInfoDialog(root, kStarChest);
    });
    return kTemplate;
}

namespace {
// Two dialog names lead to one class, told apart only by their template functions.
[[maybe_unused]] const bool kRows = shell::DialogLibrary::Register({
    {shell::DialogName::ChestInfoDialog, {.single = ChestInfoDialogTemplate}},
    {shell::DialogName::StarChestInfoDialog, {.single = StarChestInfoDialogTemplate}},
});
}  // namespace

}  // namespace dialogs
