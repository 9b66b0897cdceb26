#pragma once

namespace app {

// Dialogs over the board: the gameplay scene gets a touch router whose back key asks before
// quitting, the level opens with its goals banner, and its ends lead through the extra-moves
// offer and the lost dialog. Call while each gameplay scene is built: it also drops the dialogs
// of the scene before, until the scene manager does that for every load.
void ConnectLevelDialogs();
// The shop, purchase and chest dialogs the map opens.
void ConnectMapDialogs();

// The back key's question, for the touch router of any scene: the quit dialog.
void ConnectQuitDialog();

}  // namespace app
