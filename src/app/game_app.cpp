#include "app/game_app.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/focus_listener.h"
#include "app/scenes.h"
#include "board/autoplay.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/mixer_audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_limiter.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/graphics.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/render/render_service.h"
#include "engine/time.h"
#include "persistence/db/database_manager.h"
#include "persistence/player_state.h"

namespace app {
namespace {
// Headless runs step a fixed 60 Hz clock.
constexpr float kFixedStepSeconds = 1.0f / 60.0f;

void ApplyPaths(const Options& options) {
    if (options.dataDir) engine::Paths::SetDataDir(*options.dataDir);
    if (options.assetsDir) engine::Paths::SetAssetsDir(*options.assetsDir);
    if (options.seed) engine::SeedRandom(*options.seed);
}

int RunScreenshot(const Options& options, engine::Engine& engine, engine::RenderService& render) {
    for (int frame = 0; frame < options.frames; ++frame)
        engine.Step(kFixedStepSeconds);
    if (!render.SaveScreenshot(*options.screenshot)) return 1;
    std::printf("wrote %s (frame %d)\n", options.screenshot->c_str(), options.frames);
    return 0;
}

int RunHeadless(const Options& options, engine::Engine& engine) {
    for (int frame = 0; frame < options.frames && !engine.QuitRequested(); ++frame) {
        engine.Step(kFixedStepSeconds);
    }
    std::printf("ran %d frames headless\n", options.frames);
    return 0;
}

// Presents only frames that drew something new; with nothing to do it sleeps on events until the
// engine's next timed wake.
int RunWindow(engine::Engine& engine, engine::Graphics& graphics, engine::RenderService& render) {
    engine::EventPump pump(graphics.window.get(), graphics.DrawableSize());
    engine::SteadyPacingClock clock;
    engine::FrameLimiter limiter(clock);
    engine::FramePacer pacer;
    // The first scene is built at the end of the first frame, which would only present the clear
    // colour: it runs undrawn, so the first picture on screen is the scene's.
    render.SetRenderEveryFrame(false);
    engine.Step(0.0f);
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
        engine::Time::AddIdleTime(time.idleSeconds);
        engine.Step(time.deltaSeconds);
        if (render.DrewLastFrame()) graphics.window->SwapBuffers();
        const std::optional<double> wake = engine.NextWake();
        const engine::FramePacer::Wait wait = pacer.AfterFrame(
            render.DrewLastFrame(),
            wake ? std::optional<double>(*wake - engine::Time::UnscaledNow()) : std::nullopt);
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

int RunAutoplay(const Options& options) {
    const board::AutoplayResult result =
        board::Autoplay::Run(options.level.value_or(1), options.seed.value_or(1));
    std::fputs(board::Autoplay::Report(result).c_str(), stdout);
    const bool ended = result.outcome == board::AutoplayOutcome::Won ||
                       result.outcome == board::AutoplayOutcome::Lost;
    return ended ? 0 : 1;
}
}  // namespace

int RunGame(const Options& options) {
    ApplyPaths(options);
    if (options.autoplay) return RunAutoplay(options);
    const bool headless = options.headless;
    engine::WindowOptions windowOptions;
    windowOptions.hidden = options.screenshot.has_value();
    engine::Graphics graphics = engine::OpenGraphics(windowOptions, headless);
    const bool noDisplay = graphics.IsHeadless() || graphics.window->IsOffscreen();
    if (!headless && !options.screenshot && noDisplay) {
        std::fprintf(stderr,
                     "velmora: no display to open a window on; try --headless or --screenshot\n");
        return 1;
    }

    engine::Engine engine;
    engine::RenderService& render = engine.GetService<engine::RenderService>();
    if (graphics.renderer)
        render.UseRenderer(std::move(graphics.renderer), graphics.DrawableSize());
    render.SetRenderEveryFrame(!graphics.IsHeadless() && !options.screenshot);
    // Sound only where a player listens: headless runs and screenshots keep the null sink. The
    // device opens when the first sound is asked for, not on the way to the first frame.
    if (!graphics.IsHeadless() && !options.screenshot) {
        engine.GetService<engine::AudioService>().UseBackendOnFirstUse(
            []() -> std::unique_ptr<engine::AudioBackend> { return engine::MixerAudio::Open(); });
    }

    persistence::DatabaseManager::Instance().Init();
    persistence::ApplyPendingGrantsAndInitialValues();
    FocusListener::Create();

    RegisterScenes(engine, options);
    engine.LoadScene(FirstScene(options));

    int exitCode = 0;
    if (options.screenshot) {
        exitCode = RunScreenshot(options, engine, render);
    } else if (headless) {
        exitCode = RunHeadless(options, engine);
    } else {
        exitCode = RunWindow(engine, graphics, render);
    }
    if (options.screenshot || headless) engine.SendApplicationQuit();
    return exitCode;
}

}  // namespace app
