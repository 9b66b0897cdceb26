#pragma once
#include <cstdint>

namespace shell {

// The game's scenes as the shell names them.
enum class Scenes : std::int32_t { None = 0, LevelLoader = 1, GamePlay = 2, Map = 3, Start = 4 };

}  // namespace shell
