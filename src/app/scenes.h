#pragma once
#include <functional>
#include <string_view>

#include "app/command_line.h"
#include "board/play/game_play_scene.h"

namespace engine {
class Engine;
}

namespace app {

// The scene names the game loads by.
inline constexpr std::string_view kStartScene = "StartScene";

// What a run adds to every gameplay scene it loads.
struct GameplaySceneExtras {
    board::GameplayHooksFactory makeHooks;  // empty: the game's own hooks, effects included
    // Told when a level ends, before the level flow starts it again.
    std::function<void(bool won)> levelEnded;
};

// Registers every scene the game can load.
void RegisterScenes(engine::Engine& engine, const Options& options,
                    GameplaySceneExtras extras = {});
// The scene a run begins with.
[[nodiscard]] std::string_view FirstScene(const Options& options);

}  // namespace app
