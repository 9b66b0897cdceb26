#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The assets folder a run uses, or why there is none.
struct AssetsFolder {
    std::filesystem::path dir;
    std::optional<std::string> error;
};

// The manifest the build writes into the assets folder: "velmora-assets <version>", then one
// relative path a line for every file of the folder.
inline constexpr std::string_view kManifestName = "velmora-assets.txt";

// --assets-dir, else $VELMORA_ASSETS_DIR, else the folder found from the executable's real
// location: "assets" beside it (an install) or beside its folder (the build tree keeps the game
// in src/ and the assets next to src/). A missing or empty folder is an error, and so is one
// whose manifest is missing, names another version or lists a file the folder lacks: a game
// without its assets runs but draws nothing.
[[nodiscard]] AssetsFolder FindAssetsFolder(const std::optional<std::filesystem::path>& flag,
                                            const std::optional<std::filesystem::path>& environment,
                                            const std::filesystem::path& executable);

// The same for this process (its environment and /proc/self/exe).
[[nodiscard]] AssetsFolder FindAssetsFolder(const std::optional<std::filesystem::path>& flag);

}  // namespace app
