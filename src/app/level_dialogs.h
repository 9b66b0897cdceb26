#pragma once

namespace engine {
class Prefab;
}

namespace app {

// Dialogs over the board: the gameplay scene gets a touch router, and the back key there asks
// whether to leave the level (a stand-in for the quit dialog) before it goes to the start
// screen. Call while each gameplay scene is built: it also drops the dialogs of the scene
// before, until the scene manager does that for every load.
void ConnectLevelDialogs();

// The leave-level question: a generic message whose button leaves once the dialog is gone;
// its close button and the back key keep playing.
[[nodiscard]] const engine::Prefab& LeaveLevelDialogTemplate();

}  // namespace app
