#pragma once
#include "shell/dialogs/simple_dialog.h"

#include <functional>

namespace shell {

// Runs a dialog's close action, set by whoever showed it; what it throws is logged with the
// dialog's name and swallowed, so the close goes on and the next dialog still shows. Every
// dialog that runs an action once it has closed runs it through here.
void RunCloseAction(const Dialog& dialog, const std::function<void()>& action);

// A standard dialog that runs an action, set by whoever shows it, once it has closed.
class DefaultDialog : public SimpleDialog {
public:
    void OnDialogClosed() override;

    std::function<void()> OnDialogClosedAction;
};

}  // namespace shell
