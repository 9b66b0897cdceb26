#include "app/command_line.h"
#include "app/scenes.h"
#include "app/start_scene_controller.h"
#include "board/builder/level_builder.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_service.h"
#include "engine/storage/paths.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/persistence/temp_player_data.h"
#include "map/map_manager.h"
#include "map/new_map_page.h"
#include "persistence/player/level_helper.h"
#include "persistence/upward/persistence_upward.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vec2 kDrawable{540, 960};  // the window's default size
constexpr int kLevelsWon = 120;

// Takes pixels like a GPU backend, so sprites are rasterised and packed as in a window run; what
// the GPU would then draw is not timed.
class PixelSink final : public engine::Renderer {
public:
    engine::TextureId CreateTexture(const engine::Image& image, std::string_view name) override {
        return _null.CreateTexture(image, name);
    }
    engine::TextureId CreateBlankTexture(int width, int height, std::string_view name) override {
        return _null.CreateBlankTexture(width, height, name);
    }
    void UpdateTexture(engine::TextureId texture, const engine::Image& image) override {
        _null.UpdateTexture(texture, image);
    }
    void UpdateTextureRegion(engine::TextureId texture, int x, int y,
                             const engine::Image& pixels) override {
        _null.UpdateTextureRegion(texture, x, y, pixels);
    }
    void GrowTexture(engine::TextureId texture, int width, int height) override {
        _null.GrowTexture(texture, width, height);
    }
    void DestroyTexture(engine::TextureId texture) override { _null.DestroyTexture(texture); }
    void Render(std::span<engine::DrawCommand> commands, const engine::Camera2D& camera,
                engine::Color clear, const engine::SortingLayers& layers) override {
        _null.Render(commands, camera, clear, layers);
    }
    std::optional<engine::Image> ReadPixels() override { return std::nullopt; }
    int LastDrawCalls() const override { return _null.LastDrawCalls(); }
    bool HasPixels() const override { return true; }

private:
    engine::NullRenderer _null;
};

// A returning player who has won the first levels, the run's services up, an engine drawing into
// a pixel-taking backend. Everything is put back on destruction.
class ReturningPlayer {
public:
    ReturningPlayer() {
        // The player's fixture finds the packed database where the tests' runner points.
        setenv("VELMORA_ASSETS_DIR", VELMORA_BUILD_ASSETS_DIR, 1);
        _player.emplace();
        engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
        test::ResetRunStatics();
        engine.GetService<engine::RenderService>().UseRenderer(std::make_unique<PixelSink>(),
                                                               kDrawable);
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
// episode's art comes into view on the way. The worst frame is reported beside the mean.
void BM_MapDragFrame(benchmark::State& state) {
    ReturningPlayer player;
    if (!player.Open(shell::Scenes::Map)) {
        state.SkipWithError("the map never got ready");
        return;
    }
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
            const float offset = page->Scroll().Offset();
            if (offset <= page->Scroll().MinOffset() || offset >= page->Scroll().MaxOffset()) {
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

}  // namespace
