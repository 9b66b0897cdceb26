#include "shell/dialogs/generic_message_dialog.h"

namespace shell {

void GenericMessageDialog::OnDialogClosed() {
    if (ActionToPerformOnClose) ActionToPerformOnClose();
}

}  // namespace shell
