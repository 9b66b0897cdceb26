#include "shell/dialogs/generic_message_dialog_template.h"

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/generic_message_dialog.h"

namespace shell {
namespace {

constexpr std::string_view kOkKey = "GenericMessageDialog_Ok";
constexpr std::string_view kPanelSprite = "sprites/ui/dialog_panel.svg";
constexpr std::string_view kOkSprite = "sprites/ui/button_green.svg";
constexpr std::string_view kCloseSprite = "sprites/ui/button_close.svg";
constexpr engine::Color kTitleColor = engine::Color::White();
constexpr engine::Color kMessageColor = engine::Color::FromHex(0x2A3557);

// Above the dim (DialogLibrary::kDimSortingOrder), in drawing order.
enum class Order : int { Panel = 1000, Picture, Text, Button, ButtonText };

// World units at scale 1 (the sprites are drawn at 100 pixels per unit).
constexpr float kPanelWidth = 7.6f;
constexpr float kPanelHeight = 6.4f;
constexpr engine::Vec3 kTitlePosition{0.0f, 2.35f};
constexpr float kTitleSize = 0.58f;
constexpr engine::Vec3 kMessagePosition{0.0f, 0.15f};
constexpr float kMessageSize = 0.36f;
constexpr engine::Vec3 kOkPosition{0.0f, -1.95f};
constexpr engine::Vec2 kOkSize{3.2f, 1.2f};
constexpr float kOkTextSize = 0.5f;
constexpr engine::Vec3 kClosePosition{3.45f, 2.85f};
constexpr engine::Vec2 kCloseSize{1.0f, 1.0f};
// The card and the close button that stands out of its corner.
constexpr float kReferenceWidth = 8.0f;

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view path, Order order) {
    return AddDialogSprite(object, path, static_cast<int>(order));
}

engine::TextLabel& AddText(engine::GameObject& parent, std::string name, engine::Vec3 position,
                           float size, std::string_view font, engine::Color color, Order order) {
    return AddDialogText(parent, std::move(name), position, size, font, color,
                         static_cast<int>(order));
}

EventBasedSpriteButton& AddCloseButton(engine::GameObject& object, GenericMessageDialog& dialog,
                                       bool isCloseButton) {
    auto& button = object.AddComponent<EventBasedSpriteButton>();
    button.IsCloseButton = isCloseButton;
    button.m_OnClick = [handle = engine::Handle<GenericMessageDialog>(dialog)] {
        if (GenericMessageDialog* owner = handle.Get()) owner->Close();
    };
    return button;
}

}  // namespace

void BuildGenericMessageDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<GenericMessageDialog>();
    dialog.ReferenceWidth = kReferenceWidth;
    dialog.ReferenceHeight = kPanelHeight;
    // Narrow screens shrink it to fit; it never grows past its drawn size.
    root.transform().SetLocalScale(DialogFitScale(kReferenceWidth));

    engine::GameObject& panel = engine::CreateGameObject("Panel", &root);
    AddSprite(panel, kPanelSprite, Order::Panel);
    // The card itself swallows touches, so a press beside a button hits nothing behind it.
    dialog.Colliders.emplace_back(AddDialogCollider(panel, {kPanelWidth, kPanelHeight}));

    dialog.Title = AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold,
                           kTitleColor, Order::Text);
    dialog.Message = AddText(root, "Message", kMessagePosition, kMessageSize, engine::kFontRegular,
                             kMessageColor, Order::Text);
    engine::GameObject& picture = engine::CreateGameObject("Picture", &root);
    picture.transform().SetLocalPosition(kMessagePosition);
    dialog.MSpriteRenderer = picture.AddComponent<engine::SpriteRenderer>();
    dialog.MSpriteRenderer->SetSortingLayerId(DialogUiLayer());
    dialog.MSpriteRenderer->SetSortingOrder(static_cast<int>(Order::Picture));

    engine::GameObject& ok = engine::CreateGameObject("OkButton", &root);
    ok.transform().SetLocalPosition(kOkPosition);
    AddSprite(ok, kOkSprite, Order::Button);
    dialog.Colliders.emplace_back(AddDialogCollider(ok, kOkSize));
    dialog.OkLabel = AddText(ok, "Label", {0.0f, 0.08f}, kOkTextSize, engine::kFontBold,
                             engine::Color::White(), Order::ButtonText);
    dialog.OkLabel->SetText(engine::Localization::Text(kOkKey));
    dialog.OkButton = AddCloseButton(ok, dialog, /*isCloseButton=*/false);

    engine::GameObject& close = engine::CreateGameObject("CloseButton", &root);
    close.transform().SetLocalPosition(kClosePosition);
    AddSprite(close, kCloseSprite, Order::Button);
    dialog.Colliders.emplace_back(AddDialogCollider(close, kCloseSize));
    AddCloseButton(close, dialog, /*isCloseButton=*/true);
}

const engine::Prefab& GenericMessageDialogTemplate() {
    static const engine::Prefab kTemplate("GenericMessageDialog", BuildGenericMessageDialog);
    return kTemplate;
}

}  // namespace shell
