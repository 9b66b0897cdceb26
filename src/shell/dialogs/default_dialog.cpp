/*
 * Runs a close action behind handlers that catch whatever it throws, so OnDialogClosed returns
 * normally to its caller.
 */
#include "shell/dialogs/default_dialog.h"

#include "engine/core/game_object.h"
#include "engine/util/log.h"

#include <exception>

namespace shell {

void RunCloseAction(const Dialog& dialog, const std::function<void()>& action) {
    // Calling an empty std::function would throw, and a dialog without an action would be logged
    // as a failure.
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        engine::LogError("dialog ", dialog.gameObject().Name(), ": its close action failed (",
                         error.what(), "); the dialog closes anyway");
    } catch (...) {
        engine::LogError("dialog ", dialog.gameObject().Name(),
                         ": its close action failed; the dialog closes anyway");
    }
}

void DefaultDialog::OnDialogClosed() {
    RunCloseAction(*this, OnDialogClosedAction);
}

}  // namespace shell
