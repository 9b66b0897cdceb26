#pragma once
#include <functional>

namespace app {

// Where a level goes when it ends, until the win and lost dialogs and the map exist: after a
// short pause the level starts again; a level file that can't be played leads back to the start
// screen. Call after each gameplay scene is built; `levelEnded`, when set, hears
// of the end first.
void ConnectLevelFlow(std::function<void(bool won)> levelEnded = {});

// Starts level `levelNo` (loads the gameplay scene for it).
void StartLevel(int levelNo);

}  // namespace app
