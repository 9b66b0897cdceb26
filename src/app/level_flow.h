#pragma once
#include <functional>
#include <string_view>

namespace app {

// Fills the board's level-flow slot: the goals banner at the start; a won level shows the win
// dialog, a lost one is left to the extra-moves offer and the lost dialog, both of which lead on; a
// level file that can't be played leads to the map road. Call after each gameplay scene is built;
// `levelEnded`, when set, hears of the end first (of a win, as its dialog is shown).
void ConnectLevelFlow(std::function<void(bool won)> levelEnded = {});

// Loads the gameplay scene for level `levelNo`, started the way `startType` says.
void StartLevel(int levelNo, std::string_view startType);

}  // namespace app
