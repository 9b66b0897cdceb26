#pragma once
#include <string_view>

#include "app/command_line.h"

namespace engine {
class Engine;
}

namespace app {

// The scene names the game loads by.
inline constexpr std::string_view kStartScene = "StartScene";

// Registers every scene the game can load.
void RegisterScenes(engine::Engine& engine, const Options& options);
// The scene a run begins with.
[[nodiscard]] std::string_view FirstScene(const Options& options);

}  // namespace app
