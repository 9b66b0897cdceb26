#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace shell {

// The game's scenes as the shell names them.
enum class Scenes : std::int32_t { None = 0, LevelLoader = 1, GamePlay = 2, Map = 3, Start = 4 };

// The kind of loading overlay asked for; every kind looks the same.
enum class LoadingType : std::int32_t {
    None = 0,
    Initial = 1,
    Default = 2,
    Loading = 3,
    Rocket = 4,
    ToMap = 5
};

inline constexpr std::string_view kMapSceneName = "NewMapScene";
// By value of Scenes, 1..4.
inline constexpr std::array<std::string_view, 4> kSceneNames{
    "LevelLoaderScene",
    "GamePlayScene",
    kMapSceneName,
    "StartScene",
};

// The name a scene is registered and loaded by. LevelLoader is named but never loaded; any value
// outside 1..4 names the map scene.
[[nodiscard]] constexpr std::string_view GetSceneName(Scenes scene) {
    const auto value = static_cast<std::int32_t>(scene);
    if (value < 1 || value > static_cast<std::int32_t>(kSceneNames.size())) return kMapSceneName;
    return kSceneNames[static_cast<std::size_t>(value - 1)];
}

}  // namespace shell
