#pragma once
#include <functional>

namespace engine {
class GameObject;
}

namespace app {

// What the autoplay tool adds to the bot's scene for `levelNo`, played as a new player meets
// it: the scratch player has come that far (the level before won, so the level's booster
// buttons are unlocked, and the boosters the map hands out on the way owned), and the scene has
// the touch router and the game's own panels and tutorials (Autoplay::Run's `sceneBuilt`).
[[nodiscard]] std::function<void(engine::GameObject& topPanel)> NewPlayerBotScene(int levelNo);

}  // namespace app
