#include "app/assets_folder.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <system_error>

namespace app {
namespace {

constexpr const char* kAssetsVariable = "VELMORA_ASSETS_DIR";

bool HoldsFiles(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::is_directory(dir, error) && !std::filesystem::is_empty(dir, error) &&
           !error;
}

}  // namespace

AssetsFolder FindAssetsFolder(const std::optional<std::filesystem::path>& flag,
                              const std::optional<std::filesystem::path>& environment,
                              const std::filesystem::path& executable) {
    if (flag || environment) {
        const std::filesystem::path dir = flag ? *flag : *environment;
        const std::string source = flag ? "--assets-dir" : kAssetsVariable;
        std::error_code error;
        if (!std::filesystem::is_directory(dir, error)) {
            return {dir,
                    fmt::format("the assets folder {} ({}) does not exist", dir.string(), source)};
        }
        if (!HoldsFiles(dir)) {
            return {dir, fmt::format("the assets folder {} ({}) is empty", dir.string(), source)};
        }
        return {dir, std::nullopt};
    }
    const std::filesystem::path beside = executable.parent_path() / "assets";
    const std::filesystem::path above = executable.parent_path().parent_path() / "assets";
    for (const std::filesystem::path& dir : std::array{beside, above}) {
        if (HoldsFiles(dir)) return {dir, std::nullopt};
    }
    return {beside, fmt::format("no assets found beside the game (looked in {} and {}); build it "
                                "with ./play.sh, or give --assets-dir",
                                beside.string(), above.string())};
}

AssetsFolder FindAssetsFolder(const std::optional<std::filesystem::path>& flag) {
    std::optional<std::filesystem::path> environment;
    if (const char* value = std::getenv(kAssetsVariable); value != nullptr && *value != '\0') {
        environment = value;
    }
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) executable = std::filesystem::current_path(error) / "velmora";
    return FindAssetsFolder(flag, environment, executable);
}

}  // namespace app
