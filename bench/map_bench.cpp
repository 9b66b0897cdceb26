#include "app/command_line.h"
#include "app/scene_setup.h"
#include "app/start_scene_controller.h"
#include "board/builder/level_builder.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/graphics.h"
#include "engine/platform/window.h"
#include "engine/render/render_service.h"
#include "engine/storage/paths.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/engine/pixel_sink.h"
#include "fixtures/persistence/temp_player_data.h"
#include "map/map_manager.h"
#include "map/new_map_page.h"
#include "persistence/player/level_helper.h"
#include "persistence/upward/persistence_upward.h"
#include "shell/scenes/velmora_scene_manager.h"
#include "shell/scrolls/vertical_scroll_controller.h"

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vec2 kDrawable{540, 960};  // the window's default size
// The next level (42) is the last one built.
constexpr int kLevelsWon = 41;

// The rasters of this run's sprites, kept from one player to the next as a returning player's
// cache folder keeps them between starts; removed at exit.
class RasterFolder {
public:
    RasterFolder()
        : _dir(std::filesystem::temp_directory_path() /
               ("velmora-bench-rasters-" + std::to_string(getpid()))) {}
    ~RasterFolder() {
        std::error_code error;
        std::filesystem::remove_all(_dir, error);
    }
    RasterFolder(const RasterFolder&) = delete;
    RasterFolder& operator=(const RasterFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Dir() const { return _dir; }

private:
    std::filesystem::path _dir;
};

const std::filesystem::path& RasterDir() {
    static const RasterFolder folder;
    return folder.Dir();
}

// A returning player who has won the first levels, the run's services up, an engine drawing into
// `renderer` (by default a pixel-taking backend that draws nothing). Everything is put back on
// destruction.
class ReturningPlayer {
public:
    explicit ReturningPlayer(std::unique_ptr<engine::Renderer> renderer = nullptr) {
        // The player's fixture finds the packed database where the tests' runner points.
        setenv("VELMORA_ASSETS_DIR", VELMORA_BUILD_ASSETS_DIR, 1);
        _player.emplace();
        engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
        test::ResetRunStatics();
        if (!renderer) renderer = std::make_unique<test::PixelSink>();
        engine.GetService<engine::RenderService>().SetRasterCacheDir(RasterDir());
        engine.GetService<engine::RenderService>().UseRenderer(std::move(renderer), kDrawable);
        app::RegisterScenes(engine, app::Options{}, {});
        app::BringUpRunServices();
        for (int levelNo = 1; levelNo <= kLevelsWon; ++levelNo)
            (void)persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900,
                                                                         1 + levelNo % 3, 2);
    }
    ~ReturningPlayer() {
        engine::Input::Reset();
        test::ResetRunStatics();
        persistence::PersistenceUpward::Clear();
    }
    ReturningPlayer(const ReturningPlayer&) = delete;
    ReturningPlayer& operator=(const ReturningPlayer&) = delete;

    // Loads the scene without a loading screen and steps until it is ready, then once more.
    bool Open(shell::Scenes scene) {
        shell::VelmoraSceneManager::LoadSync(scene);
        const auto ready = [scene] {
            if (scene == shell::Scenes::GamePlay)
                return board::LevelBuilder::BackgroundAssetsLoaded();
            const map::MapManager* manager = map::MapManager::Instance();
            return manager != nullptr && manager->IsMapReady();
        };
        for (int frame = 0; frame < 600; ++frame) {
            engine.Step(kFrame);
            if (ready()) {
                engine.Step(kFrame);
                return true;
            }
        }
        return false;
    }

private:
    std::optional<test::TempPlayerData> _player;

public:
    engine::Engine engine;
};

// Times one way in per iteration, the player made afresh (untimed) each time.
template <class Prepare>
void TimeOpening(benchmark::State& state, shell::Scenes scene, Prepare prepare) {
    for (auto _ : state) {
        state.PauseTiming();
        auto player = std::make_unique<ReturningPlayer>();
        prepare();
        state.ResumeTiming();
        if (!player->Open(scene)) state.SkipWithError("the scene never got ready");
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
}

// A returning player's way into the map: the road of every level built, its art for the view
// rasterised, the first frame drawn.
void BM_ReturningPlayerOpensMap(benchmark::State& state) {
    TimeOpening(state, shell::Scenes::Map, [] {});
}
BENCHMARK(BM_ReturningPlayerOpensMap)->Unit(benchmark::kMillisecond);

// The same player straight into the level to play next (the road without a map).
void BM_ReturningPlayerOpensNextLevel(benchmark::State& state) {
    TimeOpening(state, shell::Scenes::GamePlay, [] {
        board::LevelBuilder::SetCurrentLevelNo(kLevelsWon + 1);
        board::LevelBuilder::SetLevelStartType(board::LevelBuilder::LevelStart_Auto);
    });
}
BENCHMARK(BM_ReturningPlayerOpensNextLevel)->Unit(benchmark::kMillisecond);

// One frame of a finger dragging the road, sweeping from level 1 to the last and back: every
// episode's art comes into view on the way; the frame's drawing is collected and compared as a
// window's is (the GPU's part is the GL benchmarks' below). The worst frame is reported beside
// the mean.
void BM_MapDragFrame(benchmark::State& state) {
    {
        // An earlier start left every episode's raster in the cache folder.
        ReturningPlayer earlier;
        if (earlier.Open(shell::Scenes::Map)) {
            for (const map::NewMapPage::Stretch& stretch :
                 earlier.engine.FindObjectOfType<map::NewMapPage>()->Stretches)
                (void)earlier.engine.GetService<engine::RenderService>().LoadSprite(
                    stretch.artPath);
        }
    }
    ReturningPlayer player;
    if (!player.Open(shell::Scenes::Map)) {
        state.SkipWithError("the map never got ready");
        return;
    }
    player.engine.GetService<engine::RenderService>().SetRenderEveryFrame(true);
    map::NewMapPage* page = player.engine.FindObjectOfType<map::NewMapPage>();
    const auto screen = [](float y) { return engine::MainCamera().WorldToScreen({0, y}); };
    constexpr float kReach = 4.0f;  // the finger's travel up and down the screen
    constexpr float kStep = 0.25f;  // world units a frame
    float finger = kReach;
    float direction = -1.0f;  // down the screen: the road climbs into view
    engine::Input::ScriptPress(screen(finger));
    player.engine.Step(kFrame);
    double worst = 0;
    for (auto _ : state) {
        finger += direction * kStep;
        if (finger < -kReach || finger > kReach) {
            // A new stroke: the finger lifts and presses again at the other end.
            engine::Input::ScriptRelease(screen(finger));
            player.engine.Step(kFrame);
            finger = direction < 0 ? kReach : -kReach;
            const float offset = page->Offset();
            const shell::VerticalScrollController& scroller = *page->Scroller.Get();
            if (offset <= scroller.Bottom() || offset >= scroller.Top()) {
                direction = -direction;
                finger = -finger;
            }
            engine::Input::ScriptPress(screen(finger));
            player.engine.Step(kFrame);
            continue;
        }
        engine::Input::ScriptMove(screen(finger));
        const auto start = std::chrono::steady_clock::now();
        player.engine.Step(kFrame);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_MapDragFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The map through the real GL in a hidden offscreen window: a second of frames as a window run
// draws them, or each repainted whole. Reports the process's CPU per frame (the driver's
// threads included) and the pixels repainted per frame.
void MapSecondThroughGl(benchmark::State& state, bool whole) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Graphics graphics = engine::OpenGraphics(
        {.title = "bench", .width = 540, .height = 960, .hidden = true}, false);
    if (graphics.IsHeadless()) {
        state.SkipWithError("no GL context here");
        return;
    }
    auto player = std::make_unique<ReturningPlayer>(std::move(graphics.renderer));
    engine::RenderService& render = player->engine.GetService<engine::RenderService>();
    if (!player->Open(shell::Scenes::Map)) {
        state.SkipWithError("the map never got ready");
        return;
    }
    render.SetRenderEveryFrame(true);
    player->engine.StepFrames(30, kFrame);  // the map's own flow has settled
    double cpu = 0;
    double pixels = 0;
    double frames = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        for (int frame = 0; frame < 60; ++frame) {
            player->engine.Step(kFrame);
            if (whole) render.RenderFrame();
            if (render.DrewLastFrame() || whole) {
                graphics.window->SwapBuffers();
                pixels += static_cast<double>(render.GetRenderer().LastRepaintedPixels());
            }
        }
        cpu += CpuSeconds() - start;
        frames += 60;
    }
    state.counters["cpu_ms_per_frame"] = cpu / frames * 1e3;
    state.counters["pixels_per_frame"] = pixels / frames;
    player.reset();
}

// The current level's ring pulsing, drawn as a window draws: only what changed.
void BM_MapSecondGl(benchmark::State& state) {
    MapSecondThroughGl(state, false);
}
BENCHMARK(BM_MapSecondGl)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every frame of that second repainted whole: what one repaint of the window costs.
void BM_MapSecondGlWholeRepaints(benchmark::State& state) {
    MapSecondThroughGl(state, true);
}
BENCHMARK(BM_MapSecondGlWholeRepaints)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
