#pragma once

namespace shell {
class DialogLibrary;
}

namespace dialogs {

// Puts the shop, purchase and chest dialogs' templates into the library.
void ConnectShopDialogs(shell::DialogLibrary& library);

}  // namespace dialogs
