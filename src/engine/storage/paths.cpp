/*
 * Works out the assets and data folders anew on each call: an override wins, then the environment,
 * then a fallback path. Nothing is created or checked here. DataFolder::Instance relies on the
 * fresh answer to notice that the data folder changed.
 */
#include "engine/storage/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {
std::optional<std::filesystem::path> gAssetsDir;
std::optional<std::filesystem::path> gDataDir;

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so the next choice is tried.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path ExecutableDir() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the working directory is used instead.
    return error ? std::filesystem::current_path() : self.parent_path();
}
}  // namespace

std::filesystem::path Paths::AssetsDir() {
    if (gAssetsDir) return *gAssetsDir;
    if (auto dir = FromEnvironment("VELMORA_ASSETS_DIR")) return *dir;
    return ExecutableDir() / "assets";
}

std::filesystem::path Paths::DataDir() {
    if (gDataDir) return *gDataDir;
    if (auto dir = FromEnvironment("VELMORA_DATA_DIR")) return *dir;
    if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / "velmora";
    if (auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / "velmora";
    return std::filesystem::current_path() / "velmora-data";
}

void Paths::SetAssetsDir(std::filesystem::path dir) {
    gAssetsDir = std::move(dir);
}
void Paths::SetDataDir(std::filesystem::path dir) {
    gDataDir = std::move(dir);
}
void Paths::Reset() {
    gAssetsDir.reset();
    gDataDir.reset();
}

}  // namespace engine
