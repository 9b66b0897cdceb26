#pragma once
#include "app/tap_list.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// The seed of a run that gives none, the bot's games included.
inline constexpr std::uint32_t kDefaultSeed = 1;

// A window's logical size in points.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// What the player (or a script) asked for on the command line.
struct Options {
    std::optional<int> level;  // start straight into this level
    bool headless = false;
    bool autoplay = false;
    std::optional<std::filesystem::path> screenshot;
    // With screenshot: the frames to write, rising, each once; headless: the last is the run's
    // length. Empty when not given.
    std::vector<int> frames;
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedPress> presses;
    std::vector<ScriptedKey> keys;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<WindowSize> window;  // none: the default portrait window
    std::uint32_t seed = kDefaultSeed;
    // A window run ends at its first frame that takes input, printing how long that took since
    // the program started and the CPU spent until then (the start-up bench reads it).
    bool quitWhenReady = false;
};

// The frame a screenshot without --frames writes: past the loading screen and a level's goals
// banner, once the first screen a player meets stands.
inline constexpr int kDefaultScreenshotFrame = 300;

// The frames a screenshot run writes: --frames, or the default frame alone.
[[nodiscard]] std::vector<int> ScreenshotFrames(const Options& options);

// The parse result: options to run with, or an exit code (after --help, or a refused flag whose
// one-line message was already printed).
using ParseResult = std::variant<Options, int>;

[[nodiscard]] ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
