/*
 * Finds the folder the game loads its assets from and checks it against the manifest inside. A
 * folder named by flag or environment is judged alone; otherwise the places near the executable
 * are tried in turn. The result pairs a path with an optional problem text, and an empty problem
 * means the checks passed. ManifestProblem returns the end of a sentence, which FindAssetsFolder
 * completes with the folder's name and where it came from.
 */
#include "app/assets_folder.h"

#include "app/build_version.h"
#include "engine/storage/files.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <system_error>

namespace app {
namespace {

constexpr const char* kAssetsVariable = "VELMORA_ASSETS_DIR";

constexpr std::string_view kManifestHeader = "velmora-assets ";
// Far above the few hundred lines of a real manifest.
constexpr std::size_t kMaxManifestBytes = std::size_t{1} << 20;

bool HoldsFiles(const std::filesystem::path& dir) {
    std::error_code error;
    // is_empty returns false when it fails, which would read as holding files, so the error is
    // tested after it.
    return std::filesystem::is_directory(dir, error) && !std::filesystem::is_empty(dir, error) &&
           !error;
}

// Why `dir` is not the assets a build of this version wrote, or none.
std::optional<std::string> ManifestProblem(const std::filesystem::path& dir) {
    const engine::BoundedRead manifest =
        engine::ReadRegularFile(dir / kManifestName, kMaxManifestBytes);
    if (manifest.status == engine::BoundedRead::Status::Missing) {
        return fmt::format(
            "has no {}, so it is not the game's assets (copy the build's assets "
            "folder, then change what you want to try)",
            kManifestName);
    }
    if (manifest.status != engine::BoundedRead::Status::Ok) {
        return fmt::format("has a {} that cannot be read ({})", kManifestName, manifest.reason);
    }
    std::istringstream lines(manifest.bytes);
    std::string line;
    if (!std::getline(lines, line) || !line.starts_with(kManifestHeader)) {
        return fmt::format("has a {} that is not a manifest", kManifestName);
    }
    // The rest of the first line is the version and must match exactly: a header followed by 1.2
    // does not fit a build 1.2.0. The view points into `line`, so it must not be used once the
    // loop below reads the next line.
    const std::string_view version = std::string_view(line).substr(kManifestHeader.size());
    if (version != kBuildVersion) {
        return fmt::format("was made for version {}, and this game is version {}", version,
                           kBuildVersion);
    }
    int listed = 0;
    int lacking = 0;
    std::string firstLacking;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        ++listed;
        std::error_code error;
        // A path that exists but is not a regular file, or that can't be examined, counts as
        // lacking too.
        if (std::filesystem::is_regular_file(dir / line, error)) continue;
        if (lacking++ == 0) firstLacking = line;
    }
    if (lacking > 0) {
        return fmt::format("lacks {} of the {} files its {} lists ({} first)", lacking, listed,
                           kManifestName, firstLacking);
    }
    return std::nullopt;
}

}  // namespace

AssetsFolder FindAssetsFolder(const std::optional<std::filesystem::path>& flag,
                              const std::optional<std::filesystem::path>& environment,
                              const std::filesystem::path& executable) {
    // The flag wins over the environment. A folder named either way is final: if it fails a check
    // its problem is returned, with no fallback to the places near the executable.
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
        if (auto problem = ManifestProblem(dir)) {
            return {dir,
                    fmt::format("the assets folder {} ({}) {}", dir.string(), source, *problem)};
        }
        return {dir, std::nullopt};
    }
    // For a game at /opt/game/bin/velmora these are /opt/game/bin/assets and then
    // /opt/game/assets.
    const std::filesystem::path beside = executable.parent_path() / "assets";
    const std::filesystem::path above = executable.parent_path().parent_path() / "assets";
    for (const std::filesystem::path& dir : std::array{beside, above}) {
        if (!HoldsFiles(dir)) continue;
        // An absent or empty folder lets the search go on, but the first one with content settles
        // it, even when its manifest has a problem.
        if (auto problem = ManifestProblem(dir)) {
            return {dir, fmt::format("the assets folder {} beside the game {}; build it again "
                                     "with ./play.sh",
                                     dir.string(), *problem)};
        }
        return {dir, std::nullopt};
    }
    return {beside, fmt::format("no assets found beside the game (looked in {} and {}); build it "
                                "with ./play.sh, or give --assets-dir",
                                beside.string(), above.string())};
}

AssetsFolder FindAssetsFolder(const std::optional<std::filesystem::path>& flag) {
    std::optional<std::filesystem::path> environment;
    // A variable set to an empty string is treated as unset.
    if (const char* value = std::getenv(kAssetsVariable); value != nullptr && *value != '\0') {
        environment = value;
    }
    std::error_code error;
    // On Linux this link names the running executable, so the search does not depend on the
    // working directory. If it can't be read, the working directory stands in; the file name added
    // there is dropped again by parent_path.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) executable = std::filesystem::current_path(error) / "velmora";
    return FindAssetsFolder(flag, environment, executable);
}

}  // namespace app
