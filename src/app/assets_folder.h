#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The assets folder a run uses, or why there is none.
struct AssetsFolder {
    std::filesystem::path dir;
    std::optional<std::string> error;
};

// --assets-dir, else $VELMORA_ASSETS_DIR, else the folder found from the executable's real
// location: "assets" beside it (an install) or beside its folder (the build tree keeps the game
// in src/ and the assets next to src/). A missing or empty folder is an error: a game without
// its assets runs but draws nothing.
[[nodiscard]] AssetsFolder FindAssetsFolder(const std::optional<std::filesystem::path>& flag,
                                            const std::optional<std::filesystem::path>& environment,
                                            const std::filesystem::path& executable);

// The same for this process (its environment and /proc/self/exe).
[[nodiscard]] AssetsFolder FindAssetsFolder(const std::optional<std::filesystem::path>& flag);

}  // namespace app
