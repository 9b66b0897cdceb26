#pragma once

namespace app {

// Dialogs over the board: the gameplay scene gets a touch router whose back key asks before
// quitting, the level opens with its goals banner, and its ends lead through the extra-moves
// offer and the lost dialog. Call while each gameplay scene is built: it also drops the dialogs
// of the scene before, until the scene manager does that for every load.
void ConnectLevelDialogs();
// The persistent dialog library and its dim, for a scene whose back key asks before quitting
// (the quit dialog) or that shows any other dialog; the dialogs' templates are its rows already.
void ConnectQuitDialog();

}  // namespace app
