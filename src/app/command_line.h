#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace app {

// What the player (or a script) asked for on the command line.
struct Options {
    std::optional<int> level;  // start straight into this level
    bool headless = false;
    bool autoplay = false;
    std::optional<std::filesystem::path> screenshot;
    int frames = 1;  // with screenshot: the frame to write
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::uint32_t> seed;
};

// The parse result: options to run with, or an exit code (after --help, or a refused flag whose
// one-line message was already printed).
using ParseResult = std::variant<Options, int>;

[[nodiscard]] ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
