/*
 * Hides a dialog by deactivating its object, and leaves closing to the shared DialogManager.
 */
#include "shell/dialogs/dialog.h"

#include "engine/core/game_object.h"
#include "shell/dialogs/dialog_manager.h"

namespace shell {

void Dialog::HideSelf() {
    gameObject().SetActive(false);
}

void Dialog::Close() {
    DialogManager::Instance().CloseDialog(this);
}

}  // namespace shell
