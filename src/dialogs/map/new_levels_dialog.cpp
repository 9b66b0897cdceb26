/*
 * Turns the generic message dialog into the notice that the store has newer levels. The generic
 * builder makes the layout, then this code puts its own texts on the labels and its own action on
 * the button. That action opens the store page and closes the dialog. A second notice, for when
 * there are no more levels, is registered as plain title and message keys and needs no class.
 */
#include "dialogs/map/new_levels_dialog.h"

#include "dialogs/map/store_page.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/text_label.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/generic_message_dialog_template.h"

#include <string_view>

namespace dialogs {
namespace {

constexpr std::string_view kNewLevelsTitleKey = "Map_NewLevels_Title";
constexpr std::string_view kNewLevelsKey = "Map_NewLevels_Message";
constexpr std::string_view kUpdateKey = "NewLevels_Update";
constexpr std::string_view kMoreLevelsTitleKey = "Map_MoreLevels_Title";
constexpr std::string_view kMoreLevelsKey = "Map_MoreLevels_Message";

// The generic builder has to run first: the title, message and button handles used below are read
// from the dialog it was given. A handle that does not resolve is skipped, leaving that part as
// the generic builder made it.
void BuildNewLevelsDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<NewLevelsDialog>();
    shell::BuildGenericMessageDialogAround(root, dialog);
    if (engine::TextLabel* title = dialog.Title.Get())
        title->SetText(engine::Localization::Text(kNewLevelsTitleKey));
    if (engine::TextLabel* message = dialog.Message.Get())
        message->SetText(engine::Localization::Text(kNewLevelsKey));
    if (engine::TextLabel* label = dialog.OkLabel.Get())
        label->SetText(engine::Localization::Text(kUpdateKey));
    if (shell::EventBasedSpriteButton* button = dialog.OkButton.Get()) {
        // Holds a handle to the derived dialog, because UpdateClicked is not part of the generic
        // class.
        button->m_OnClick = [handle = engine::Handle<NewLevelsDialog>(dialog)] {
            if (NewLevelsDialog* owner = handle.Get()) owner->UpdateClicked();
        };
    }
}

}  // namespace

// The result of opening is dropped on purpose of control flow: the dialog closes whether or not
// the store page came up, and refused settings show only in the log.
void NewLevelsDialog::UpdateClicked() {
    (void)OpenStorePage();
    Close();
}

const engine::Prefab& NewLevelsDialogTemplate() {
    static const engine::Prefab kTemplate("NewLevelsDialog", BuildNewLevelsDialog);
    return kTemplate;
}

namespace {
// The more-levels notice has no code of its own.
[[maybe_unused]] const bool kRows = shell::DialogLibrary::Register({
    {shell::DialogName::NewLevelsDialog, {.single = NewLevelsDialogTemplate}},
    {shell::DialogName::MoreLevelsDialog,
     {.message = shell::DialogMessage{kMoreLevelsTitleKey, kMoreLevelsKey}}},
});
}  // namespace

}  // namespace dialogs
