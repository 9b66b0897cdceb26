/*
 * Builds the win dialog's object tree under a root and hands the parts to the WinDialog component,
 * which reaches most of them through handles. BuildWinDialog adds the component first, because the
 * helpers for stars, goals and reward buttons write into its fields as they create objects.
 * Positions, sizes and draw orders come from the constants at the top. Clicks come back through
 * callbacks that look the dialog up when they run. A static initializer at the end registers the
 * template with the dialog library under the dialog's name.
 */
#include "dialogs/win/win_dialog_template.h"

#include "dialogs/win/win_dialog.h"
#include "dialogs/win/win_rules.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/text_effects/star_slider.h"
#include "shell/text_effects/text_wave_scale.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace dialogs {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr std::string_view kStarSprite = "sprites/ui/win_star.svg";
constexpr std::string_view kSocketSprite = "sprites/ui/win_star_socket.svg";
using shell::dialog_parts::Child;
using shell::dialog_parts::kCoinSprite;
using shell::dialog_parts::kSparkleSprite;
using shell::dialog_parts::kTallCard;
using shell::dialog_parts::kTallClosePosition;
using shell::dialog_parts::kTallTitlePosition;
constexpr std::string_view kPlaySprite = shell::dialog_parts::kPlayBadgeSprite;
constexpr std::string_view kContinueSprite = shell::dialog_parts::kGreenButtonSprite;
constexpr std::string_view kVideoSprite = shell::dialog_parts::kVideoButtonSprite;

constexpr std::string_view kContinueKey = "WinDialog_Continue";
constexpr std::string_view kVideoKey = "WinDialog_Video";

constexpr engine::Color kTitleColor = engine::Color::White();
constexpr engine::Color kTextColor = engine::Color::FromHex(0x2A3557);

// Sorting orders, counted up by one from 1000, so the sequence of the enumerators is the stacking:
// Socket is 1001, Star 1004, Shine 1005. A new enumerator in the middle shifts those after it and
// keeps their relative order.
enum class Order : int {
    Panel = 1000,
    Socket,
    Goal,
    Status,
    Star,
    Shine,
    Particle,
    Text,
    Button,
    ButtonIcon,
    ButtonText,
};
constexpr int Of(Order order) {
    return static_cast<int>(order);
}

// World units at scale 1.
constexpr float kTitleSize = 0.62f;
// The outer slots mirror each other around x 0, and the middle one sits 0.35 higher. The index is
// the star's number, shared by the dialog's star arrays.
constexpr std::array<Vec3, WinDialog::kStarCount> kStarSlots{{
    {-2.05f, 1.45f, 0.0f},
    {0.0f, 1.8f, 0.0f},
    {2.05f, 1.45f, 0.0f},
}};
// Set on the slot, so socket, star and burst grow together.
constexpr std::array<float, WinDialog::kStarCount> kStarSlotScales{0.95f, 1.2f, 0.95f};
constexpr Vec3 kScorePosition{0.0f, -0.05f};
constexpr float kScoreSize = 0.5f;
constexpr float kGoalsY = -1.25f;
// Measured from the goal slot's middle: to the lower right of the icon.
constexpr Vec3 kStatusOffset{0.32f, -0.3f};
constexpr float kStatusScale = 0.7f;
constexpr float kCaptionY = -2.45f;
constexpr float kCaptionSize = 0.34f;
constexpr float kButtonsY = -3.3f;
constexpr float kButtonX = 1.75f;
// The size of the click area, not of the face sprite. Centred at x -1.75 and 1.75, the two areas
// span -3.35 to -0.15 and 0.15 to 3.35, which leaves a gap of 0.3. A wider button needs a larger
// kButtonX, or the areas overlap.
constexpr Vec2 kButtonSize{3.2f, 1.2f};
constexpr float kRewardTextSize = 0.52f;
// How far the glint slides from the star's middle along its diagonal.
constexpr float kShineReach = 0.45f;

// Socket, star and burst hang from the slot, while the glint hangs from the star. Scaling or
// hiding a star therefore takes its glint along but leaves the empty socket and the burst as they
// are.
void AddStars(engine::GameObject& root, WinDialog& dialog) {
    for (std::size_t i = 0; i < WinDialog::kStarCount; ++i) {
        engine::GameObject& slot = Child(root, "StarSlot" + std::to_string(i), kStarSlots[i]);
        slot.transform().SetLocalScale(kStarSlotScales[i]);
        (void)shell::dialog_parts::AddSprite(slot, kSocketSprite, Of(Order::Socket));

        engine::GameObject& star = Child(slot, "Star", {});
        (void)shell::dialog_parts::AddSprite(star, kStarSprite, Of(Order::Star));
        dialog.Stars[i] = star;
        // Scales multiply down the tree: with the star itself at 1, the middle glint ends up at
        // 1.2 * 0.8 = 0.96.
        engine::GameObject& shine = Child(star, "Shine", {0.3f, 0.3f, 0.0f});
        shine.transform().SetLocalScale(0.8f);
        auto& glint = shell::dialog_parts::AddSprite(shine, kSparkleSprite, Of(Order::Shine));
        // The glint starts hidden, as it belongs to the time after the stars are in. The renderer
        // is kept in StarShines so that it can be switched on then.
        glint.SetEnabled(false);
        dialog.StarShines[i] = glint;
        // The slider sits on the star but moves the glint, so it needs Band set to that renderer.
        auto& slider = star.AddComponent<shell::StarSlider>();
        slider.Band = glint;
        slider.BandHalfWidth = kShineReach;
        dialog.StarSliders[i] = slider;

        engine::GameObject& burst = Child(slot, "Particle", {});
        auto& sparkle = shell::dialog_parts::AddSprite(burst, kSparkleSprite, Of(Order::Particle));
        sparkle.SetColor(engine::Color::FromHex(0xFFF3B8));
        dialog.StarParticles[i] = burst;
    }
}

// All the slots are created at x 0, on top of one another, so they have to be spread out and the
// spare ones hidden once the number of goals is known.
void AddGoals(engine::GameObject& root, WinDialog& dialog) {
    for (std::size_t i = 0; i < WinDialog::kGoalSlotCount; ++i) {
        engine::GameObject& slot = Child(root, "Goal" + std::to_string(i), {0.0f, kGoalsY, 0.0f});
        engine::GameObject& icon = Child(slot, "Icon", {});
        // A bare renderer, since the goal's sprite depends on the level. Layer and order are set
        // by hand here because AddSprite, which takes them for the other parts, also wants a
        // sprite.
        dialog.GoalIcons[i] = icon.AddComponent<engine::SpriteRenderer>();
        dialog.GoalIcons[i]->SetSortingLayerId(shell::dialog_parts::UiLayer());
        dialog.GoalIcons[i]->SetSortingOrder(Of(Order::Goal));
        // A child of the slot, not of the icon, so a change to the icon's scale leaves the check
        // mark's size alone.
        engine::GameObject& status = Child(slot, "Status", kStatusOffset);
        status.transform().SetLocalScale(kStatusScale);
        dialog.StatusIcons[i] =
            shell::dialog_parts::AddSprite(status, WinDialog::CheckSprite, Of(Order::Status));
        dialog.Goals[i] = slot;
    }
}

// A reward button: its face, an optional badge, a coin and the amount.
engine::GameObject& AddRewardButton(engine::GameObject& root, WinDialog& dialog, std::string name,
                                    float x, std::string_view face,
                                    std::optional<std::string_view> badge, int coins,
                                    std::string_view captionKey) {
    (void)shell::dialog_parts::AddText(root, name + "Caption", {x, kCaptionY}, kCaptionSize,
                                       engine::kFontBold, kTextColor, Of(Order::Text))
        .SetText(engine::Localization::Text(captionKey));
    // The name is moved from here, so the caption above, which builds its own name from it, has to
    // come first. The caption is a child of the root and does not follow the button if that is
    // scaled or moved.
    engine::GameObject& button = Child(root, std::move(name), {x, kButtonsY, 0.0f});
    (void)shell::dialog_parts::AddSprite(button, face, Of(Order::Button));
    dialog.Colliders.emplace_back(shell::dialog_parts::AddDialogCollider(button, kButtonSize));
    // The row's left edge. With a badge, the badge sits at -0.95, the coin at -0.95 + 0.7 = -0.25
    // and the amount at 0.75. Without one, the coin takes the edge itself at -0.6 and the amount
    // moves in to 0.35.
    const float left = badge ? -0.95f : -0.6f;
    if (badge) {
        engine::GameObject& icon = Child(button, "Badge", {-0.95f, 0.05f, 0.0f});
        icon.transform().SetLocalScale(0.85f);
        (void)shell::dialog_parts::AddSprite(icon, *badge, Of(Order::ButtonIcon));
    }
    engine::GameObject& coin = Child(button, "Coin", {left + (badge ? 0.7f : 0.0f), 0.06f, 0.0f});
    coin.transform().SetLocalScale(1.05f);
    (void)shell::dialog_parts::AddSprite(coin, kCoinSprite, Of(Order::ButtonIcon));
    auto& amount = shell::dialog_parts::AddText(button, "Amount", {badge ? 0.75f : 0.35f, 0.08f},
                                                kRewardTextSize, engine::kFontBold,
                                                engine::Color::White(), Of(Order::ButtonText));
    // The plus sign is added here, so the caller passes the bare number of coins.
    amount.SetText(fmt::format("+{}", shell::IntExtensions::FormatInt(coins)));
    return button;
}

// Wraps a WinDialog method as a callback. It captures a handle instead of a reference, so a click
// that arrives after the dialog is gone finds null and does nothing.
std::function<void()> Calls(WinDialog& dialog, void (WinDialog::*action)()) {
    return [handle = engine::Handle<WinDialog>(dialog), action] {
        if (WinDialog* owner = handle.Get()) (owner->*action)();
    };
}

void OnClick(engine::GameObject& object, WinDialog& dialog, void (WinDialog::*action)()) {
    object.AddComponent<shell::EventBasedSpriteButton>().m_OnClick = Calls(dialog, action);
}

}  // namespace

// Adds the component before any part, then the card, title, stars, score, goals and buttons.
void BuildWinDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<WinDialog>();
    shell::dialog_parts::AddCard(root, dialog, kTallCard);

    dialog.TitleLabel =
        shell::dialog_parts::AddText(root, "Title", kTallTitlePosition, kTitleSize,
                                     engine::kFontBold, kTitleColor, Of(Order::Text));
    // Goes through TitleLabel to reach the title's object, so the label must be assigned first.
    dialog.TitleWave = dialog.TitleLabel->gameObject().AddComponent<shell::TextWaveScale>();
    AddStars(root, dialog);
    engine::GameObject& score = Child(root, "Score", kScorePosition);
    // The score line is not held by handle like the other parts: the dialog owns it through a
    // unique_ptr, and it draws under the Score object.
    dialog.ScoreText = std::make_unique<ColorTagLine>(
        score, LineStyle{.font = engine::kFontBold,
                         .pixelSize = shell::dialog_parts::kFontPixels,
                         .size = kScoreSize,
                         .color = kTextColor,
                         .sortingLayer = shell::dialog_parts::UiLayer(),
                         .sortingOrder = Of(Order::Text)});
    AddGoals(root, dialog);

    engine::GameObject& video = AddRewardButton(root, dialog, "VideoClaimButton", -kButtonX,
                                                kVideoSprite, kPlaySprite, kVideoCoins, kVideoKey);
    OnClick(video, dialog, &WinDialog::VideoClaimButton);
    engine::GameObject& next =
        AddRewardButton(root, dialog, "ContinueButton", kButtonX, kContinueSprite, std::nullopt,
                        kContinueCoins, kContinueKey);
    // The corner close button below gets the same method, so closing the dialog takes the same
    // path as continuing.
    OnClick(next, dialog, &WinDialog::ContinueButton);
    (void)shell::dialog_parts::AddCornerCloseButton(
        root, dialog, Calls(dialog, &WinDialog::ContinueButton), kTallClosePosition);
}

// The prefab is made on the first call and lives until the program ends, so the returned reference
// can be kept.
const engine::Prefab& WinDialogTemplate() {
    static const engine::Prefab kTemplate("WinDialog", BuildWinDialog);
    return kTemplate;
}

namespace {
// The variable exists for its initializer, which registers the dialog during static
// initialization. It passes the function, not the prefab, so registering does not itself need a
// finished prefab.
[[maybe_unused]] const bool kRow =
    shell::DialogLibrary::Register(shell::DialogName::WinDialog, {.single = WinDialogTemplate});
}  // namespace

}  // namespace dialogs
