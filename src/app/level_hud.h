#pragma once

namespace app {

// The moves left and the goals with their counts, shown above the board until the gameplay top
// panel exists. Call after each gameplay scene is built: it creates the display and points the
// level's moves and goal hooks at it.
void ConnectLevelHud();

}  // namespace app
