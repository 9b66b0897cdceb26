#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CLI::App cli{"Velmora: tap groups of touching cubes of one colour to blast them."};
    Options options;
    int level = 0;
    std::string screenshot, dataDir, assetsDir;
    std::uint32_t seed = 0;
    auto* levelOption =
        cli.add_option("--level", level, "start straight into level N")->check(CLI::Range(1, 9999));
    cli.add_flag("--headless", options.headless, "no window, no GL, no audio device (fixed steps)");
    cli.add_flag("--autoplay", options.autoplay,
                 "with --headless: a bot plays the level to its end");
    auto* screenshotOption =
        cli.add_option("--screenshot", screenshot, "render offscreen, write frame N as PNG, quit");
    cli.add_option("--frames", options.frames, "with --screenshot: the frame to write")
        ->check(CLI::Range(1, 100000));
    auto* dataOption = cli.add_option("--data-dir", dataDir, "the player's data folder");
    auto* assetsOption = cli.add_option("--assets-dir", assetsDir, "the packaged assets folder");
    auto* seedOption = cli.add_option("--seed", seed, "seed the random source");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "velmora: " << error.what() << " (see --help)\n";
        return 2;
    }
    if (options.autoplay && !options.headless) {
        std::cerr << "velmora: --autoplay needs --headless (see --help)\n";
        return 2;
    }
    if (*levelOption) options.level = level;
    if (*screenshotOption) options.screenshot = screenshot;
    if (*dataOption) options.dataDir = dataDir;
    if (*assetsOption) options.assetsDir = assetsDir;
    if (*seedOption) options.seed = seed;
    return options;
}

}  // namespace app
