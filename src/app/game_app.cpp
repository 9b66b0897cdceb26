#include "app/game_app.h"

#include "app/ads_start.h"
#include "app/assets_folder.h"
#include "app/headless_run.h"
#include "app/scene_setup.h"
#include "app/scripted_taps.h"
#include "app/start_scene_controller.h"
#include "board/scene/autoplay.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/mixer_audio.h"
#include "engine/core/engine.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/external_opener.h"
#include "engine/platform/frame_limiter.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/graphics.h"
#include "engine/render/raster_cache.h"
#include "engine/render/render_service.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "shell/scenes/velmora_scene_manager.h"
#include "shell/tools/photographer.h"
#include "shell/tools/save_to_png.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace app {
namespace {
// Headless runs step a fixed 60 Hz clock.
constexpr float kFixedStepSeconds = 1.0f / 60.0f;

// False (after saying why) when the run has no assets to play with.
bool ApplyPaths(const Options& options) {
    const AssetsFolder assets = FindAssetsFolder(options.assetsDir);
    if (assets.error) {
        std::fprintf(stderr, "velmora: %s\n", assets.error->c_str());
        return false;
    }
    engine::Paths::SetAssetsDir(assets.dir);
    if (options.dataDir) engine::Paths::SetDataDir(*options.dataDir);
    engine::SeedRandom(options.seed);
    return true;
}

// FILE for one frame; FILE-N.ext for each of several.
std::filesystem::path ScreenshotPath(const std::filesystem::path& file, int frame, bool several) {
    if (!several) return file;
    return file.parent_path() /
           fmt::format("{}-{}{}", file.stem().string(), frame, file.extension().string());
}

int RunScreenshot(const Options& options, engine::Engine& engine, engine::RenderService& render,
                  const ScriptedTaps* taps, DrawnReplayResult* result) {
    const std::vector<int> frames = ScreenshotFrames(options);
    int done = 0;
    for (const int frame : frames) {
        for (; done < frame; ++done) {
            engine.Step(kFixedStepSeconds);
            if (taps != nullptr && taps->Failed()) return 1;
            if (result != nullptr) result->AfterFrame();
        }
        const std::filesystem::path file =
            ScreenshotPath(*options.screenshot, frame, frames.size() > 1);
        const std::optional<engine::Image> picture = shell::Photographer::Capture(render);
        if (!picture || !shell::SaveToPng::Save(*picture, file)) return 1;
        std::printf("wrote %s (frame %d)\n", file.c_str(), frame);
    }
    return 0;
}

// A replay in a window keeps the headless run's fixed step while its taps play and until its
// level ends, so each tap meets the board it met there and the level's last blasts score as
// they did, whatever the frame rate; the real clock takes over after it.
bool Replaying(const ScriptedTaps* taps, const DrawnReplayResult* result) {
    return (taps != nullptr && taps->Pending()) || (result != nullptr && !result->Printed());
}

// The scene on screen answers taps: the first scene change is over and no loading screen covers
// it.
bool TakesInput(const engine::Engine& engine) {
    return engine.ActiveSceneName() != kInitialScene && !shell::VelmoraSceneManager::IsInLoading();
}

// Seconds since this process started, and the CPU its threads spent so far, in seconds.
struct SinceStart {
    double seconds = 0;
    double cpuSeconds = 0;
};

SinceStart MeasureSinceStart() {
    SinceStart since;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) {
        since.cpuSeconds =
            static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    // The start time is the 22nd field of /proc/self/stat, in clock ticks since boot; the
    // command's name before it may hold spaces, so fields count from its closing parenthesis.
    std::ifstream stat("/proc/self/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), {});
    const std::size_t name = line.rfind(')');
    if (name == std::string::npos) return since;
    std::istringstream fields(line.substr(name + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index != 22) continue;
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        const double boot =
            static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
        since.seconds = boot - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return since;
}

// Presents only frames that drew something new; with nothing to do it sleeps on events until the
// engine's next timed wake. Scripted taps still to come keep it awake, frame by frame.
int RunWindow(engine::Engine& engine, engine::Graphics& graphics, engine::RenderService& render,
              const ScriptedTaps* taps, DrawnReplayResult* result, bool quitWhenReady) {
    engine::EventPump pump(graphics.window.get(), graphics.DrawableSize());
    engine::SteadyPacingClock clock;
    engine::FrameLimiter limiter(clock);
    engine::FramePacer pacer;
    // The first scene is built at the end of the first frame, which would only present the clear
    // colour: it runs undrawn, so the first picture on screen is the scene's.
    render.SetRenderEveryFrame(false);
    engine.Step(Replaying(taps, result) ? kFixedStepSeconds : 0.0f);
    if (result != nullptr) result->AfterFrame();
    render.SetRenderEveryFrame(true);
    double last = clock.Seconds();
    while (!engine.QuitRequested()) {
        const engine::PlatformEvents events = pump.Pump();
        if (events.quit) break;
        if (events.paused) engine.SendApplicationPause(true);
        if (events.resumed) engine.SendApplicationPause(false);
        if (events.resized) render.SetDrawableSize(graphics.DrawableSize());
        if (events.exposed) render.RequestRedraw();
        const double now = clock.Seconds();
        const double period = engine::FrameLimiter::Period(engine::Time::TargetFrameRate());
        const engine::FramePacer::FrameTime time = pacer.BeforeFrame(now - last, period);
        last = now;
        // A replay's clock is its fixed step alone.
        if (!Replaying(taps, result)) engine::Time::AddIdleTime(time.idleSeconds);
        engine.Step(Replaying(taps, result) ? kFixedStepSeconds : time.deltaSeconds);
        if (result != nullptr) result->AfterFrame();
        if (render.DrewLastFrame()) graphics.window->SwapBuffers();
        if (quitWhenReady && render.DrewLastFrame() && TakesInput(engine)) {
            const SinceStart since = MeasureSinceStart();
            std::printf("ready for input %.1f ms after the start, %.1f ms of CPU\n",
                        since.seconds * 1e3, since.cpuSeconds * 1e3);
            break;
        }
        std::optional<double> secondsToWake;
        if (Replaying(taps, result)) {
            secondsToWake = 0.0;
        } else if (const std::optional<double> wake = engine.NextWake()) {
            secondsToWake = *wake - engine::Time::UnscaledNow();
        }
        const engine::FramePacer::Wait wait =
            pacer.AfterFrame(render.DrewLastFrame(), secondsToWake);
        if (wait.onSchedule) {
            limiter.WaitForNextFrame(engine::Time::TargetFrameRate());
        } else {
            pump.WaitForEvent(wait.timeoutSeconds);
            limiter.Restart();
        }
    }
    engine.SendApplicationQuit();
    return 0;
}

}  // namespace

int RunGame(const Options& options) {
    // Past a file-size limit (ulimit -f) a write fails with EFBIG, which storage reports like any
    // failed write; the default action of the signal would end the game with the player's data
    // half written.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!ApplyPaths(options)) return 1;
    // The bot plays on a throw-away player unless a data folder is given.
    std::optional<board::ScratchDataDir> scratch;
    if (options.autoplay && !options.dataDir) {
        scratch.emplace(
            fmt::format("velmora-autoplay-{}-{}", options.level.value_or(1), options.seed));
    }
    const bool headless = options.headless;
    engine::WindowOptions windowOptions;
    windowOptions.hidden = options.screenshot.has_value();
    if (options.window) {
        windowOptions.width = options.window->width;
        windowOptions.height = options.window->height;
    }
    engine::Graphics graphics = engine::OpenGraphics(windowOptions, headless);
    const bool noDisplay = graphics.IsHeadless() || graphics.window->IsOffscreen();
    // A run that only times its start needs no one to see it.
    if (!headless && !options.screenshot && !options.quitWhenReady && noDisplay) {
        std::fprintf(stderr,
                     "velmora: no display to open a window on; try --headless or --screenshot\n");
        return 1;
    }

    LevelTally tally;  // outlives the engine, whose scenes write to it
    engine::Engine engine;
    engine::RenderService& render = engine.GetService<engine::RenderService>();
    // The game is portrait: a landscape or square window shows it upright in a portrait area.
    render.SetPortraitOnly(true);
    // A player's run keeps its sprite rasters for the next start.
    if (!graphics.IsHeadless()) render.SetRasterCacheDir(engine::RasterCache::DefaultDir());
    if (graphics.renderer)
        render.UseRenderer(std::move(graphics.renderer), graphics.DrawableSize());
    render.SetRenderEveryFrame(!graphics.IsHeadless() && !options.screenshot);
    // Sound only where a player listens: headless runs and screenshots keep the null sink. The
    // device opens when the first sound is asked for, not on the way to the first frame.
    if (!graphics.IsHeadless() && !options.screenshot) {
        engine.GetService<engine::AudioService>().UseBackendOnFirstUse(
            []() -> std::unique_ptr<engine::AudioBackend> { return engine::MixerAudio::Open(); });
    }

    // Only a player at a window gets the store page opened; other runs record the address.
    engine.GetService<engine::ExternalOpener>().SetLaunches(!noDisplay && !options.screenshot);
    // A form over a run nobody can answer would hold its taps.
    SetAdsConsentPrompt(!headless && !options.level && options.taps.empty());
    // Headless the board plays without effects; drawn, with them: the same game either way.
    RegisterScenes(engine, options, TallyingExtras(tally, /*withEffects=*/!headless));
    StartRun(engine, options);
    std::optional<ScriptedTaps> taps;
    if (!options.taps.empty() || !options.presses.empty() || !options.keys.empty()) {
        taps.emplace(engine, options.taps, options.presses,
                     engine::Vec2{static_cast<float>(windowOptions.width),
                                  static_cast<float>(windowOptions.height)},
                     options.keys);
    }
    const ScriptedTaps* script = taps ? &*taps : nullptr;
    std::optional<DrawnReplayResult> result;
    if (!headless && !options.taps.empty()) result.emplace(options, *taps, tally);
    DrawnReplayResult* drawnResult = result ? &*result : nullptr;

    int exitCode = 0;
    if (options.screenshot) {
        exitCode = RunScreenshot(options, engine, render, script, drawnResult);
    } else if (headless) {
        exitCode = RunHeadless(options, engine, script, tally);
    } else {
        exitCode = RunWindow(engine, graphics, render, script, drawnResult, options.quitWhenReady);
        if (script != nullptr && script->Failed()) exitCode = 1;
    }
    if (options.screenshot || headless) engine.SendApplicationQuit();
    return exitCode;
}

}  // namespace app
