/*
 * Runs the button's action on a valid release while it can be clicked.
 */
#include "shell/buttons/base_button.h"

namespace shell {

void BaseButton::ButtonUp(bool validClick) {
    if (validClick && CanBeClicked) PerformAction();
}

}  // namespace shell
