#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/scene/autoplay.h"
#include "engine/storage/paths.h"
#include "fixtures/board/play_board.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

const bool kAssetsSet = [] {
    engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
    return true;
}();

// A full 9x9 board with one 9-cube red group in the middle and no other group above size 2.
const std::vector<std::string_view> kFullBoard{
    "YBGPOYBGP", "BGPOYBGPO", "GPORRROPY", "PORRRROYB", "ORRRYBGPO",
    "YBGPOYBGP", "BGPOYBGPO", "GPOYBGPOY", "POYBGPOYB",
};

// Resolving one tap on a full board: the group search, every cell explosion and the special item
// left behind (gravity not included). Building and tearing the board down are not timed.
void BM_TapResolutionOnFullBoard(benchmark::State& state) {
    std::optional<test::PlayBoard> play;
    for (auto _ : state) {
        state.PauseTiming();
        play.reset();
        play.emplace(kFullBoard, test::PlayBoard::Options{.refill = ""});
        board::Cell* tapped = play->GetGrid().At(4, 5);
        state.ResumeTiming();
        play->GetGrid().UserPerfomedTouchOnCell(tapped);
        benchmark::DoNotOptimize(play->GetLevel().MovesUserPerformed);
    }
}
BENCHMARK(BM_TapResolutionOnFullBoard);

// One gravity frame right after a 9-cube blast: every column above the hole moves one cell and
// the refill cells spawn. Building and tearing the board down are not timed.
void BM_GravityStepAfterBlast(benchmark::State& state) {
    std::optional<test::PlayBoard> play;
    for (auto _ : state) {
        state.PauseTiming();
        play.reset();
        play.emplace(kFullBoard);
        play->GetGrid().UserPerfomedTouchOnCell(play->GetGrid().At(4, 5));
        state.ResumeTiming();
        play->Step();
    }
}
BENCHMARK(BM_GravityStepAfterBlast);

// Making a full fixture board and its engine, then tearing both down: what every test and level
// start pays before the first tap.
void BM_FullBoardBuildAndTeardown(benchmark::State& state) {
    for (auto _ : state) {
        test::PlayBoard play(kFullBoard);
        benchmark::DoNotOptimize(play.GetGrid().At(4, 5));
    }
}
BENCHMARK(BM_FullBoardBuildAndTeardown);

// A whole level played by the bot, headless, from build to win or loss.
void BM_AutoplayLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    int moves = 0;
    for (auto _ : state) {
        const board::AutoplayResult result = board::Autoplay::Run(level, /*seed=*/1);
        moves += result.moves;
        benchmark::DoNotOptimize(result.score);
    }
    state.counters["moves/s"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayLevel)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
