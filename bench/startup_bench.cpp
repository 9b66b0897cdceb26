#include "app/command_line.h"
#include "app/player_data_start.h"
#include "app/scenes.h"
#include "board/builder/level_builder.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "persistence/player/player_state.h"
#include "persistence/upward/persistence_upward.h"
#include "shell/audio/audio_manager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A first run: an empty data folder next to the build's assets, every game static put back
// afterwards.
class FreshRun {
public:
    FreshRun() : _dataDir(MakeDataDir()) {
        persistence::ResetPlayerState();
        engine::Preferences::Reset();
        engine::Paths::Reset();
        engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
        engine::Paths::SetDataDir(_dataDir);
        shell::AudioManager::ResetStatics();
    }
    ~FreshRun() {
        shell::AudioManager::ResetStatics();
        persistence::PersistenceUpward::Clear();
        board::BoardUpward::Clear();
        board::LevelBuilder::ResetStatics();
        persistence::ResetPlayerState();
        engine::Preferences::Reset();
        engine::Paths::Reset();
        std::error_code error;
        std::filesystem::remove_all(_dataDir, error);
    }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;

private:
    static std::filesystem::path MakeDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-start-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("startup_bench: no temporary data folder");
            std::abort();
        }
        return pattern;
    }

    std::filesystem::path _dataDir;
};

// The window run's way to its first picture, renderer aside: the engine, the start screen built
// and stepped into its first drawn frame. The player's data opens after it (see the next one).
void BM_StartToFirstStartScreenFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<FreshRun>();
        state.ResumeTiming();
        {
            engine::Engine engine;
            app::RegisterScenes(engine, app::Options{}, {});
            engine.LoadScene(app::FirstScene(app::Options{}));
            engine.Step(0.0f);
            engine.Step(kFrame);
            state.PauseTiming();
            if (engine.Find("StartScreenInput") == nullptr) state.SkipWithError("no start screen");
        }
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstStartScreenFrame)->Unit(benchmark::kMillisecond);

// What the first frame no longer waits for: a first run's database placed and opened, the
// first-run grants and the audio manager's start.
void BM_FirstRunPlayerDataStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<FreshRun>();
        engine::Engine engine;
        state.ResumeTiming();
        app::StartPlayerData();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRunPlayerDataStart)->Unit(benchmark::kMillisecond);

}  // namespace
