/*
 * Replays a recorded bot game and measures what its frames cost. The built game runs once as a
 * child process and prints its taps, which are parsed as command line options and fed back by a
 * script while the engine steps at a fixed 60 frames a second. Each iteration sets up fresh player
 * data, a window and an engine, and takes them down in the reverse order. CPU time and pixels are
 * summed by hand over the timed frames only, then reported as counters.
 */
#include "app/command_line.h"
#include "app/headless_run.h"
#include "app/scene_setup.h"
#include "app/scripted_taps.h"
#include "engine/core/engine.h"
#include "engine/platform/graphics.h"
#include "engine/platform/window.h"
#include "engine/render/render_service.h"
#include "engine/storage/paths.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/persistence/temp_player_data.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Timed from the first tap to past the last one's falls and flights.
constexpr int kFramesPastTheLastTap = 300;

// The bot's game of a level on seed 1, as the built game's --autoplay prints it for --taps; empty
// when it printed none.
std::string BotTaps(int levelNo) {
    const std::string command =
        std::string(VELMORA_GAME_BINARY) + " --headless --autoplay --seed 1 --level " +
        std::to_string(levelNo) + " --assets-dir '" + VELMORA_BUILD_ASSETS_DIR "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string taps;
    std::array<char, 4096> line{};
    constexpr std::string_view kMark = "--taps \"";
    // Reads to the end of the output even after a match, so the last marked line wins. The text
    // between the quotes is kept: --taps "abc" yields abc.
    while (std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        const std::string_view text(line.data());
        const std::size_t at = text.find(kMark);
        if (at == std::string_view::npos) continue;
        const std::string_view rest = text.substr(at + kMark.size());
        taps = std::string(rest.substr(0, rest.find('"')));
    }
    pclose(pipe);
    return taps;
}

double CpuSeconds() {
    timespec now{};
    // This clock adds up all threads of the process, so it can advance faster than real time.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A bot's level played again through the real GL in a hidden offscreen window, each frame drawn
// and swapped as a window run draws it (only what changed). Reports the process's CPU per frame
// (the driver's threads included), that as a share of one core at 60 frames a second, and the
// pixels repainted per frame.
void BM_ReplayedLevelGl(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment, while the 1 on the next call
    // replaces an existing value.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("VELMORA_ASSETS_DIR", VELMORA_BUILD_ASSETS_DIR, 1);
    const std::string taps = BotTaps(5);
    if (taps.empty()) {
        state.SkipWithError("the bot printed no game");
        return;
    }
    // The level and seed must match those in BotTaps, since the taps only fit the board they were
    // recorded on. The last entry points into taps, which therefore has to outlive the parsing.
    const std::array<const char*, 7> argv{"velmora", "--level", "5",         "--seed",
                                          "1",       "--taps",  taps.c_str()};
    const app::ParseResult parsed =
        app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (!std::holds_alternative<app::Options>(parsed)) {
        state.SkipWithError("the tap list was refused");
        return;
    }
    const app::Options& options = std::get<app::Options>(parsed);
    double cpu = 0;
    double pixels = 0;
    double frames = 0;
    for (auto _ : state) {
        std::optional<test::TempPlayerData> player;
        player.emplace();
        engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
        test::ResetRunStatics();
        engine::Graphics graphics = engine::OpenGraphics(
            {.title = "bench", .width = 540, .height = 960, .hidden = true}, false);
        if (graphics.IsHeadless()) {
            state.SkipWithError("no GL context here");
            return;
        }
        {
            // This inner scope destroys the engine, which was given the renderer, before the
            // window in graphics and the player's data are released below.
            auto engine = std::make_unique<engine::Engine>();
            engine::RenderService& render = engine->GetService<engine::RenderService>();
            render.SetPortraitOnly(true);
            render.UseRenderer(std::move(graphics.renderer), graphics.DrawableSize());
            render.SetRenderEveryFrame(true);
            app::LevelTally tally;
            app::RegisterScenes(*engine, options, app::TallyingExtras(tally, true));
            app::StartRun(*engine, options);
            app::ScriptedTaps script(*engine, options.taps);
            const int lastFrame = script.LastFrame() + kFramesPastTheLastTap;
            // Timing starts five frames ahead of the first tap: a first tap on frame 40 gives 35.
            // Earlier frames, in which the scene comes up, are still stepped and swapped but not
            // counted.
            const int firstTimed = options.taps.front().frame - 5;
            for (int frame = 1; frame <= lastFrame && !script.Failed(); ++frame) {
                const double start = CpuSeconds();
                engine->Step(kFrame);
                if (render.DrewLastFrame()) graphics.window->SwapBuffers();
                if (frame < firstTimed) continue;
                // Read after the swap, so the cost of presenting the frame is included.
                cpu += CpuSeconds() - start;
                frames += 1;
                if (render.DrewLastFrame())
                    pixels += static_cast<double>(render.GetRenderer().LastRepaintedPixels());
            }
            // A failed script has already ended the frame loop early, so the sums cover only part
            // of the game and the run is marked as skipped.
            if (script.Failed()) state.SkipWithError("a tap missed its board");
        }
        graphics = {};
        test::ResetRunStatics();
        player.reset();
    }
    state.counters["cpu_ms_per_frame"] = cpu / frames * 1e3;
    // CPU seconds per frame times 60 frames, as a percentage: 0.002 s a frame is 2 ms in the
    // counter above and 12 percent here.
    state.counters["core_percent_at_60"] = cpu / frames * 60 * 100;
    state.counters["pixels_per_frame"] = pixels / frames;
}
// The time the library itself reports spans the whole iteration, setup and teardown included,
// because nothing pauses it; the counters hold the per-frame figures.
BENCHMARK(BM_ReplayedLevelGl)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
