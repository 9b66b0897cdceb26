#pragma once
#include "engine/particles/particle_system.h"
#include "engine/render/text_label.h"
#include "engine/util/math.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace shell {

class EventBasedSpriteButton;
class SimpleDialog;

// The pieces every dialog template is drawn from, so that all dialogs look one family: the card,
// the buttons and the texts on the UI layer, above the dim.
namespace dialog_parts {

inline constexpr std::string_view kPanelSprite = "sprites/ui/dialog_panel.svg";
inline constexpr std::string_view kGreenButtonSprite = "sprites/ui/button_green.svg";
inline constexpr std::string_view kRedButtonSprite = "sprites/ui/button_red.svg";
inline constexpr std::string_view kCloseButtonSprite = "sprites/ui/button_close.svg";
inline constexpr std::string_view kTallPanelSprite = "sprites/ui/dialog_panel_tall.svg";
inline constexpr std::string_view kVideoButtonSprite = "sprites/ui/button_video.svg";
inline constexpr std::string_view kPlayBadgeSprite = "sprites/ui/play_badge.svg";
inline constexpr std::string_view kVideoSprite = "sprites/ui/video.svg";
inline constexpr std::string_view kCoinSprite = "sprites/ui/coin.svg";
inline constexpr std::string_view kCoinStackSprite = "sprites/ui/coin_stack.svg";
inline constexpr std::string_view kCheckSprite = "sprites/goals/check.svg";
inline constexpr std::string_view kSparkleSprite = "sprites/particles/sparkle.svg";
// The white sprite the dims are tinted from: the dialogs', the black panel's, the ad's.
inline constexpr std::string_view kDimSprite = "sprites/ui/dim.svg";
inline constexpr int kFontPixels = 64;
inline constexpr engine::Color kTitleColor = engine::Color::White();
inline constexpr engine::Color kMessageColor = engine::Color::FromHex(0x2A3557);
// The card's size in world units at scale 1 (the sprites are drawn at 100 pixels per unit).
inline constexpr float kPanelWidth = 7.6f;
inline constexpr float kPanelHeight = 6.4f;
// The card with the close button that stands out of its corner.
inline constexpr float kReferenceWidth = 8.0f;
inline constexpr engine::Vec3 kTitlePosition{0.0f, 2.35f};
inline constexpr float kTitleSize = 0.58f;
inline constexpr engine::Vec3 kClosePosition{3.45f, 2.85f};
inline constexpr engine::Vec2 kCloseSize{1.0f, 1.0f};
inline constexpr engine::Vec2 kButtonSize{3.2f, 1.2f};
inline constexpr float kButtonTextSize = 0.5f;
inline constexpr engine::Vec3 kButtonLabelPosition{0.0f, 0.08f};

// Above the dim (DialogLibrary::kDimSortingOrder), in drawing order.
enum class Order : int { Panel = 1000, Picture, Text, Button, ButtonText };

[[nodiscard]] int UiLayer();
engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view path,
                                  int sortingOrder);
inline engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view path,
                                         Order order) {
    return AddSprite(object, path, static_cast<int>(order));
}
// An empty child of `parent` at a local position and uniform scale.
engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vec3 position,
                          float scale = 1.0f);
// A child of `parent` with a particle system on the UI layer.
engine::ParticleSystem& AddParticles(engine::GameObject& parent, std::string name,
                                     engine::ParticleSettings settings, int sortingOrder);
[[nodiscard]] engine::TextLabel& AddText(engine::GameObject& parent, std::string name,
                                         engine::Vec3 position, float size, std::string_view font,
                                         engine::Color color, int sortingOrder);
[[nodiscard]] inline engine::TextLabel& AddText(engine::GameObject& parent, std::string name,
                                                engine::Vec3 position, float size,
                                                std::string_view font, engine::Color color,
                                                Order order) {
    return AddText(parent, std::move(name), position, size, font, color, static_cast<int>(order));
}
// A collider the router answers while a dialog is up; off until the dialog has dropped in.
[[nodiscard]] engine::BoxCollider2D& AddDialogCollider(engine::GameObject& object,
                                                       engine::Vec2 size);
// The scale that lets a dialog `referenceWidth` wide fit a narrow screen; never above 1.
[[nodiscard]] float FitScale(float referenceWidth);
// Scales a dialog root down to fit a narrow screen; it never grows past its drawn size.
void FitToScreen(engine::GameObject& root, float referenceWidth);
// A card's art and height; every card is kPanelWidth wide.
struct CardShape {
    std::string_view sprite = kPanelSprite;
    float height = kPanelHeight;
};
// The tall card of the dialogs with more to show (pre-level, win, coin shop); its close button
// stands at kTallClosePosition.
inline constexpr CardShape kTallCard{.sprite = kTallPanelSprite, .height = 9.0f};
inline constexpr engine::Vec3 kTallTitlePosition{0.0f, 3.66f};
inline constexpr engine::Vec3 kTallClosePosition{3.45f, 4.15f};
// Sizes `dialog` to the card and fits it to the screen, then lays the card under everything
// else; the card swallows touches, so a press beside a button hits nothing behind it.
void AddCard(engine::GameObject& root, SimpleDialog& dialog, CardShape shape = {});
// The tall card with its title, the localized text of `titleKey`, in its band.
engine::TextLabel& AddTallCardWithTitle(engine::GameObject& root, SimpleDialog& dialog,
                                        std::string_view titleKey);
// A button of `sprite` with a white label; the dialog switches its collider with the others.
EventBasedSpriteButton& AddLabelledButton(engine::GameObject& root, SimpleDialog& dialog,
                                          std::string name, std::string_view sprite,
                                          engine::Vec3 position, const std::string& label,
                                          std::function<void()> onClick);
// The round close button standing out of the card's top right corner (`position` for a card
// taller than the usual one).
EventBasedSpriteButton& AddCornerCloseButton(engine::GameObject& root, SimpleDialog& dialog,
                                             std::function<void()> onClick,
                                             engine::Vec3 position = kClosePosition);

}  // namespace dialog_parts
}  // namespace shell
