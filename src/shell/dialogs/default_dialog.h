#pragma once
#include "shell/dialogs/simple_dialog.h"

#include <functional>

namespace shell {

// A standard dialog that runs an action, set by whoever shows it, once it has closed. A failing
// action is logged and the close goes on.
class DefaultDialog : public SimpleDialog {
public:
    void OnDialogClosed() override;

    std::function<void()> OnDialogClosedAction;
};

}  // namespace shell
