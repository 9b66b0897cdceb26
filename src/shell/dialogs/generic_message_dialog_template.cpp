#include "shell/dialogs/generic_message_dialog_template.h"

#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/generic_message_dialog.h"

namespace shell {
namespace {

constexpr std::string_view kOkKey = "GenericMessageDialog_Ok";
constexpr engine::Vec3 kMessagePosition{0.0f, 0.15f};
constexpr float kMessageSize = 0.36f;
constexpr engine::Vec3 kOkPosition{0.0f, -1.95f};

using namespace dialog_parts;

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
    FitToScreen(root, kReferenceWidth);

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
    dialog.MSpriteRenderer->SetSortingLayerId(UiLayer());
    dialog.MSpriteRenderer->SetSortingOrder(static_cast<int>(Order::Picture));

    engine::GameObject& ok = engine::CreateGameObject("OkButton", &root);
    ok.transform().SetLocalPosition(kOkPosition);
    AddSprite(ok, kGreenButtonSprite, Order::Button);
    dialog.Colliders.emplace_back(AddDialogCollider(ok, kButtonSize));
    dialog.OkLabel = AddText(ok, "Label", {0.0f, 0.08f}, kButtonTextSize, engine::kFontBold,
                             engine::Color::White(), Order::ButtonText);
    dialog.OkLabel->SetText(engine::Localization::Text(kOkKey));
    dialog.OkButton = AddCloseButton(ok, dialog, /*isCloseButton=*/false);

    engine::GameObject& close = engine::CreateGameObject("CloseButton", &root);
    close.transform().SetLocalPosition(kClosePosition);
    AddSprite(close, kCloseButtonSprite, Order::Button);
    dialog.Colliders.emplace_back(AddDialogCollider(close, kCloseSize));
    AddCloseButton(close, dialog, /*isCloseButton=*/true);
}

const engine::Prefab& GenericMessageDialogTemplate() {
    static const engine::Prefab kTemplate("GenericMessageDialog", BuildGenericMessageDialog);
    return kTemplate;
}

}  // namespace shell
