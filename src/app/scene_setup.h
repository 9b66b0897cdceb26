#pragma once
#include "app/command_line.h"
#include "board/scene/game_play_scene.h"
#include "shell/scenes/scenes.h"

#include <functional>
#include <string_view>

namespace engine {
class Engine;
}

namespace app {

inline constexpr std::string_view kStartScene = shell::GetSceneName(shell::Scenes::Start);

// What a run adds to every gameplay scene it loads.
struct GameplaySceneExtras {
    // Told as each gameplay scene starts to build.
    std::function<void()> sceneBuilding;
    // The board plays without particles, creation animations and collect flights.
    bool withoutEffects = false;
    // Told when a level ends, before the level flow moves on.
    std::function<void(bool won)> levelEnded;
};

// Registers every scene the game can load, with what the scene manager resets before each load
// and how it knows that a gameplay scene is ready.
void RegisterScenes(engine::Engine& engine, const Options& options,
                    GameplaySceneExtras extras = {});
// Begins the run: with --level, the run's services and then that level at once; else the
// initial scene, which leads through the start scene.
void StartRun(engine::Engine& engine, const Options& options);

}  // namespace app
