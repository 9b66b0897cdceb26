/*
 * Hands the dialog's close hook over to RunCloseAction with the stored action.
 */
#include "shell/dialogs/generic_message_dialog.h"

#include "shell/dialogs/default_dialog.h"

namespace shell {

void GenericMessageDialog::OnDialogClosed() {
    RunCloseAction(*this, ActionToPerformOnClose);
}

}  // namespace shell
