#pragma once

namespace engine {
class GameObject;
}

namespace tutorials {

// The panels a player plays a level with, built into a gameplay scene as the game builds them:
// the top panel (showing each level the builder makes), the in-game settings, the booster bar
// under the board and the tutorials' slot, which point at the goals and the booster buttons.
// The game, the bot and the tests all build them here, so a tutorial meets the same scene in
// each. `topPanel` is the one the scene's builder returned.
void BuildGamePlayPanels(engine::GameObject& topPanel);

}  // namespace tutorials
