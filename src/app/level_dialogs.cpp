#include "app/level_dialogs.h"

#include <string_view>

#include "app/scenes.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/text_label.h"
#include "shell/buttons/button_kinds.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/scenes/velmora_scene_manager.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/dialogs/generic_message_dialog_template.h"

namespace app {
namespace {

constexpr std::string_view kTitleKey = "QuitDialog_Title";
constexpr std::string_view kMessageKey = "QuitDialog_Message";
constexpr std::string_view kLeaveKey = "QuitDialog_Leave";

void BuildLeaveLevelDialog(engine::GameObject& root) {
    shell::BuildGenericMessageDialog(root);
    auto* dialog = root.GetComponent<shell::GenericMessageDialog>();
    dialog->Title->SetText(engine::Localization::Text(kTitleKey));
    dialog->Message->SetText(engine::Localization::Text(kMessageKey));
    dialog->OkLabel->SetText(engine::Localization::Text(kLeaveKey));
    dialog->OkButton->m_OnClick = [handle = engine::Handle<shell::GenericMessageDialog>(dialog)] {
        shell::GenericMessageDialog* leaving = handle.Get();
        if (leaving == nullptr) return;
        leaving->ActionToPerformOnClose = [] {
            shell::VelmoraSceneManager::Load(shell::Scenes::Start);
        };
        leaving->Close();
    };
}

}  // namespace

void ConnectLevelDialogs() {
    shell::DialogLibrary* library = shell::DialogLibrary::Instance();
    if (library == nullptr) library = &shell::DialogLibrary::Create();
    library->QuitDialog = &LeaveLevelDialogTemplate();
    engine::CreateGameObject("SpriteButtonListener").AddComponent<shell::SpriteButtonListener>();
}

const engine::Prefab& LeaveLevelDialogTemplate() {
    static const engine::Prefab kTemplate("LeaveLevelDialog", BuildLeaveLevelDialog);
    return kTemplate;
}

}  // namespace app
