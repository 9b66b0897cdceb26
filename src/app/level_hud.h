#pragma once

namespace engine {
class GameObject;
}

namespace app {

// The moves left and the goals with their counts, a stand-in for the gameplay top panel's own.
// Call after each gameplay scene is built, with its top panel: it creates the display there and
// points the level's moves and goal hooks at it.
void ConnectLevelHud(engine::GameObject& topPanel);

}  // namespace app
