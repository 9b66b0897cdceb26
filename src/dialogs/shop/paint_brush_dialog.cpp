/*
 * Builds the colour picker and reports its outcome. The builder lays out six colour buttons, and a
 * click on one passes its MatchType number to SelectColor, which stores the pick and closes the
 * dialog. OnDialogClosed then hands the pick, or nothing when the player used the corner button,
 * to the callback that ShowPaintBrush stored. The click handlers hold a handle instead of a
 * pointer, so a click after the dialog is gone does nothing.
 */
#include "dialogs/shop/paint_brush_dialog.h"

#include "dialogs/shop/shop_parts.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/text_label.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;

constexpr std::string_view kTitleKey = "PaintBrush_Title";
constexpr float kColorSpacing = 1.9f;
constexpr float kColorScale = 1.5f;
constexpr engine::Vec2 kColorSize{1.4f, 1.4f};

struct ColorButton {
    board::MatchType type;
    std::string_view sprite;
};
// Two rows of three, in colour order.
constexpr std::array<ColorButton, board::kCubeColorCount> kColors{{
    {board::MatchType::Yellow, "sprites/cube_yellow.svg"},
    {board::MatchType::Red, "sprites/cube_red.svg"},
    {board::MatchType::Blue, "sprites/cube_blue.svg"},
    {board::MatchType::Green, "sprites/cube_green.svg"},
    {board::MatchType::Purple, "sprites/cube_purple.svg"},
    {board::MatchType::Orange, "sprites/cube_orange.svg"},
}};

void BuildPaintBrushDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<PaintBrushDialog>();
    AddCard(root, dialog);
    AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold, kTitleColor, Order::Text)
        .SetText(engine::Localization::Text(kTitleKey));
    const engine::Handle<PaintBrushDialog> handle(dialog);
    for (std::size_t i = 0; i < kColors.size(); ++i) {
        // Columns come from i % 3, centred on zero: i = 0 gives x = -1.9, i = 4 gives column 1 and
        // x = 0 in the lower row, i = 5 gives x = 1.9.
        const float x = (static_cast<float>(i % 3) - 1.0f) * kColorSpacing;
        const float y = i < 3 ? 0.75f : -1.25f;
        engine::GameObject& button = Child(root, "Color" + std::to_string(i), {x, y}, kColorScale);
        AddSprite(button, kColors[i].sprite, Order::Button);
        // The button is scaled by 1.5, so the size is divided by that first: 1.4 / 1.5 is about
        // 0.93 locally, which scales back to 1.4 in the root's units.
        dialog.Colliders.emplace_back(AddDialogCollider(button, kColorSize / kColorScale));
        auto& click = button.AddComponent<shell::EventBasedSpriteButton>();
        click.m_OnClick = [handle, color = static_cast<int>(kColors[i].type)] {
            if (PaintBrushDialog* owner = handle.Get()) owner->SelectColor(color);
        };
    }
    AddCornerCloseButton(root, dialog, [handle] {
        if (PaintBrushDialog* owner = handle.Get()) owner->Close();
    });
}

}  // namespace

// The first valid pick wins. isUsed must be set before Close, because OnDialogClosed reads it to
// tell a pick from a plain close.
void PaintBrushDialog::SelectColor(int color) {
    if (isUsed || color < 0 || color >= board::kCubeColorCount) return;
    selected = static_cast<board::MatchType>(color);
    isUsed = true;
    Close();
}

void PaintBrushDialog::OnDialogClosed() {
    closeHappened = true;
    // Emptying Closed before calling it means a repeated close reports nothing more.
    if (auto closed = std::exchange(Closed, {})) {
        closed(isUsed ? std::optional<board::MatchType>(selected) : std::nullopt);
    }
}

bool ShowPaintBrush(std::function<void(std::optional<board::MatchType>)> closed) {
    auto* dialog = shell::DialogManager::Instance().ShowDialog<PaintBrushDialog>(
        shell::DialogName::PaintBrushDialog);
    if (dialog == nullptr) return false;
    dialog->Closed = std::move(closed);
    return true;
}

const engine::Prefab& PaintBrushDialogTemplate() {
    static const engine::Prefab kTemplate("PaintBrushDialog", BuildPaintBrushDialog);
    return kTemplate;
}

namespace {
// The constant exists for its initialiser, which registers the template during static
// initialisation.
[[maybe_unused]] const bool kRow = shell::DialogLibrary::Register(
    shell::DialogName::PaintBrushDialog, {.single = PaintBrushDialogTemplate});
}  // namespace

}  // namespace dialogs
