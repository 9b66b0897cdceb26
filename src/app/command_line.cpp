/*
 * Turns the argument list into an Options value, or into an exit code when the run must not start:
 * 0 after the help text, 2 after a refusal. CLI11 checks flags and plain values first. The tap,
 * press and key lists then go through their own parsers, are refused beside the bot, and are
 * compared with each other for frames two of them would hold. The first problem found is printed
 * and ends the parse, so a returned Options has passed every check here.
 */
#include "app/command_line.h"

#include "persistence/player/game_levels.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace app {
namespace {

// Both bounds are themselves allowed: a side of 64 passes and 63 is refused. The refusal message
// prints them too.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

// "540x960" as a size; none when it is not two whole numbers in range around an x.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    WindowSize size;
    char separator = 0;
    char rest = 0;
    // The fourth conversion is there to fail: "540x960" fills three values and passes, "540x960p"
    // fills four, and "540x" only two. The separator is read as any character, so it needs its own
    // test against x.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &size.width, &separator, &size.height, &rest) != 3 ||
        separator != 'x') {
        return std::nullopt;
    }
    // A minus sign gets through the scan, so this is also what refuses negative sides.
    const auto inRange = [](int side) { return side >= kMinWindowSide && side <= kMaxWindowSide; };
    if (!inRange(size.width) || !inRange(size.height)) return std::nullopt;
    return size;
}

// A frame that a tap and a press would both hold (each holds its own frame and the next).
std::optional<int> SharedFrame(const std::vector<ScriptedTap>& taps,
                               const std::vector<ScriptedPress>& presses) {
    for (const ScriptedTap& tap : taps) {
        for (const ScriptedPress& press : presses) {
            // Two spans overlap when each starts before the other ends. With a press at 60, a tap
            // at 59 still holds 60 and clashes, while a tap at 58 is done by 59 and does not. The
            // press's end comes from its own length, because a drag lasts longer than a tap. The
            // later of the two starts is the first frame both hold, and that is the one reported.
            if (tap.frame > press.frame - kFramesPerTap && tap.frame < press.frame + press.Frames())
                return std::max(tap.frame, press.frame);
        }
    }
    return std::nullopt;
}

// A key's frame that a tap or a press holds.
template <typename Entry>
std::optional<int> KeyFrameHeld(const std::vector<ScriptedKey>& keys,
                                const std::vector<Entry>& entries) {
    for (const ScriptedKey& key : keys) {
        for (const Entry& entry : entries) {
            // A tap at 40 holds 40 and 41, so a key at 41 is returned and one at 42 is free.
            if (key.frame >= entry.frame && key.frame < entry.frame + kFramesPerTap)
                return key.frame;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<int> ScreenshotFrames(const Options& options) {
    return options.frames.empty() ? std::vector<int>{kDefaultScreenshotFrame} : options.frames;
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CLI::App cli{"Velmora: tap groups of touching cubes of one colour to blast them."};
    Options options;
    // The values land in plain locals first. Whether a flag was given is asked of its option
    // object further down, so an optional in Options stays unset when its flag is absent, instead
    // of holding 0 or an empty string.
    int level = 0;
    std::string screenshot, dataDir, assetsDir, taps, presses, keys, window;
    auto* levelOption =
        cli.add_option("--level", level, "start straight into level N (1 to the map's last)")
            ->check(CLI::Range(1, persistence::TOTAL_LEVEL_COUNT));
    cli.add_flag("--headless", options.headless, "no window, no GL, no audio device (fixed steps)");
    cli.add_flag("--autoplay", options.autoplay,
                 "with --headless: a bot plays the level to its end and prints its taps");
    auto* screenshotOption = cli.add_option(
        "--screenshot", screenshot,
        "render offscreen, write the --frames as PNG (FILE-N.png for each of several), quit");
    // The range check applies to each number of the comma-separated list, not to the list as a
    // whole.
    cli.add_option("--frames", options.frames,
                   "the frame(s) to write, e.g. 45 or 45,60,90; headless: the frames to run")
        ->delimiter(',')
        ->check(CLI::Range(1, kLastScriptFrame));
    auto* tapsOption = cli.add_option(
        "--taps", taps,
        "tap cells at frames, e.g. \"40:3,4 100:5,0\" (FRAME:COLUMN,ROW; row 0 at the bottom); "
        "headless: runs to the level's end and prints the result");
    auto* pressOption = cli.add_option(
        "--press", presses,
        "press points of the window at frames, e.g. \"60:270,880\" (FRAME:X,Y in points from "
        "the top-left corner): buttons of the map and of dialogs; \"60:270,700>270,300\" drags "
        "from one point to the other over 10 frames and lifts");
    auto* keysOption = cli.add_option(
        "--keys", keys,
        "press keys at frames, e.g. \"300:back\" (FRAME:KEY; back is Escape, the back key)");
    auto* dataOption = cli.add_option("--data-dir", dataDir, "the player's data folder");
    auto* assetsOption = cli.add_option("--assets-dir", assetsDir, "the packaged assets folder");
    cli.add_option("--seed", options.seed, "seed the random source (default 1)");
    cli.add_flag("--quit-when-ready", options.quitWhenReady,
                 "in a window: quit at the first frame that takes input, printing the time since "
                 "the start and the CPU spent");
    auto* windowOption =
        cli.add_option("--window", window, "the window's size WxH in points (default 540x960)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "velmora: " << error.what() << " (see --help)\n";
        return 2;
    }
    // Tested before the list flags, so the checks below can take a set autoplay to mean a headless
    // bot run.
    if (options.autoplay && !options.headless) {
        std::cerr << "velmora: --autoplay needs --headless (see --help)\n";
        return 2;
    }
    if (*tapsOption) {
        // A malformed list is reported before the clash with the bot, so the user sees the list's
        // own message first.
        TapListParse parsed = ParseTapList(taps);
        if (parsed.error) {
            std::cerr << "velmora: --taps: " << *parsed.error << " (see --help)\n";
            return 2;
        }
        if (options.autoplay) {
            std::cerr << "velmora: --taps and --autoplay both choose the taps; give one (see "
                         "--help)\n";
            return 2;
        }
        options.taps = std::move(parsed.taps);
    }
    if (*pressOption) {
        PressListParse parsed = ParsePressList(presses);
        if (parsed.error) {
            std::cerr << "velmora: --press: " << *parsed.error << " (see --help)\n";
            return 2;
        }
        if (options.autoplay) {
            std::cerr << "velmora: --press and --autoplay both play; give one (see --help)\n";
            return 2;
        }
        options.presses = std::move(parsed.presses);
    }
    if (*keysOption) {
        KeyListParse parsed = ParseKeyList(keys);
        if (parsed.error) {
            std::cerr << "velmora: --keys: " << *parsed.error << " (see --help)\n";
            return 2;
        }
        if (options.autoplay) {
            std::cerr << "velmora: --keys and --autoplay both play; give one (see --help)\n";
            return 2;
        }
        options.keys = std::move(parsed.keys);
    }
    // A list whose flag was not given is empty here, so it can't clash and needs no test of its
    // own.
    if (const std::optional<int> clash = SharedFrame(options.taps, options.presses)) {
        std::cerr << "velmora: --taps and --press both use frame " << *clash
                  << "; a tap and a press each take " << kFramesPerTap
                  << " frames of their own (see --help)\n";
        return 2;
    }
    // Taps are searched first; the presses are searched only when no tap holds a key's frame.
    const std::optional<int> keyClash = KeyFrameHeld(options.keys, options.taps);
    if (const std::optional<int> held =
            keyClash ? keyClash : KeyFrameHeld(options.keys, options.presses)) {
        std::cerr << "velmora: --keys: frame " << *held
                  << " is held by a tap or a press (each takes " << kFramesPerTap
                  << " frames of its own) (see --help)\n";
        return 2;
    }
    if (*windowOption) {
        options.window = ParseWindowSize(window);
        if (!options.window) {
            std::cerr << "velmora: --window: give WIDTHxHEIGHT, each " << kMinWindowSide << " to "
                      << kMaxWindowSide << ", e.g. 768x1024 (see --help)\n";
            return 2;
        }
    }
    // Sorting comes first because unique drops only neighbouring repeats: 90,45,90 becomes
    // 45,90,90 and then 45,90. The screenshot run only steps forward, and a headless run takes the
    // last entry as its length, so both rely on this order.
    std::ranges::sort(options.frames);
    const auto repeated = std::ranges::unique(options.frames);
    options.frames.erase(repeated.begin(), repeated.end());
    if (*levelOption) options.level = level;
    if (*screenshotOption) options.screenshot = screenshot;
    if (*dataOption) options.dataDir = dataDir;
    if (*assetsOption) options.assetsDir = assetsDir;
    return options;
}

}  // namespace app
