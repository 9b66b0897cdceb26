#pragma once
#include "shell/dialogs/generic_message_dialog.h"

namespace engine {
class Prefab;
}

namespace dialogs {

// Past the last level while the store has more: its one button opens this app's store page to
// update the game, then closes. (With no more anywhere the more-levels message shows instead.)
class NewLevelsDialog final : public shell::GenericMessageDialog {
public:
    void UpdateClicked();
};

[[nodiscard]] const engine::Prefab& NewLevelsDialogTemplate();

}  // namespace dialogs
