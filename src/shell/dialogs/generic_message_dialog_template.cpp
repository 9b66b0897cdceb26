/*
 * Builds the generic message dialog's content on a root object and stores handles to the created
 * parts in the dialog. The prefab's builder adds a plain GenericMessageDialog and passes it on,
 * while a template with a dialog of its own kind calls BuildGenericMessageDialogAround directly.
 * The OK button and the corner button share one close callback.
 */
#include "shell/dialogs/generic_message_dialog_template.h"

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <string_view>

namespace shell {
namespace {

constexpr std::string_view kOkKey = "GenericMessageDialog_Ok";
constexpr engine::Vec3 kMessagePosition{0.0f, 0.15f};
constexpr float kMessageSize = 0.36f;
constexpr engine::Vec3 kOkPosition{0.0f, -1.95f};

using namespace dialog_parts;

}  // namespace

void BuildGenericMessageDialog(engine::GameObject& root) {
    BuildGenericMessageDialogAround(root, root.AddComponent<GenericMessageDialog>());
}

void BuildGenericMessageDialogAround(engine::GameObject& root, GenericMessageDialog& dialog) {
    AddCard(root, dialog);
    // The callback holds a handle rather than a reference, so a click that arrives after the
    // dialog is gone does nothing.
    const engine::Handle<GenericMessageDialog> handle(dialog);
    const auto close = [handle] {
        if (GenericMessageDialog* owner = handle.Get()) owner->Close();
    };

    dialog.Title = AddText(root, "Title", kTitlePosition, kTitleSize, engine::kFontBold,
                           kTitleColor, Order::Text);
    dialog.Message = AddText(root, "Message", kMessagePosition, kMessageSize, engine::kFontRegular,
                             kMessageColor, Order::Text);
    // The picture sits at the message's position but sorts below it (1001 against 1002), so the
    // text is drawn over it. It gets no sprite here.
    engine::GameObject& picture = engine::CreateGameObject("Picture", &root);
    picture.transform().SetLocalPosition(kMessagePosition);
    dialog.MSpriteRenderer = picture.AddComponent<engine::SpriteRenderer>();
    dialog.MSpriteRenderer->SetSortingLayerId(UiLayer());
    dialog.MSpriteRenderer->SetSortingOrder(static_cast<int>(Order::Picture));

    dialog.OkButton = AddLabelledButton(root, dialog, "OkButton", kGreenButtonSprite, kOkPosition,
                                        engine::Localization::Text(kOkKey), close);
    // AddLabelledButton returns just the button, so this lookup depends on its text child being
    // named "Label".
    dialog.OkLabel =
        dialog.OkButton->gameObject().FindChild("Label")->GetComponent<engine::TextLabel>();
    AddCornerCloseButton(root, dialog, close);
}

const engine::Prefab& GenericMessageDialogTemplate() {
    static const engine::Prefab kTemplate("GenericMessageDialog", BuildGenericMessageDialog);
    return kTemplate;
}

}  // namespace shell
