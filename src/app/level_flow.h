#pragma once
#include <functional>
#include <string_view>

namespace app {

// Where a level goes when it ends, until the win and lost dialogs exist: a won level goes on to
// the next one, a lost one starts again, both through the scene manager; a level file that can't
// be played leads to the map road. Call after each gameplay scene is built; `levelEnded`, when
// set, hears of the end first.
void ConnectLevelFlow(std::function<void(bool won)> levelEnded = {});

// Loads the gameplay scene for level `levelNo`, started the way `startType` says.
void StartLevel(int levelNo, std::string_view startType);

}  // namespace app
