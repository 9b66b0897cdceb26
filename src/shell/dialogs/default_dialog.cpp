#include "shell/dialogs/default_dialog.h"

#include "engine/core/game_object.h"
#include "engine/util/log.h"

#include <exception>

namespace shell {

void DefaultDialog::OnDialogClosed() {
    if (!OnDialogClosedAction) return;
    try {
        OnDialogClosedAction();
    } catch (const std::exception& error) {
        engine::LogError("dialog ", gameObject().Name(), ": its close action failed (",
                         error.what(), "); the dialog closes anyway");
    } catch (...) {
        engine::LogError("dialog ", gameObject().Name(),
                         ": its close action failed; the dialog closes anyway");
    }
}

}  // namespace shell
