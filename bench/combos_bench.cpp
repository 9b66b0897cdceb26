#include "engine/storage/paths.h"
#include "fixtures/board/play_board.h"
#include "items/combos/combo_board.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

const bool kAssetsSet = [] {
    engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
    return true;
}();

// A full 9x9 board of mixed cubes; the two disco balls stand in its middle.
const std::vector<std::string_view> kFullBoard{
    "Y B G P R Y B G P", "B R P O Y B G R O", "G P O R Y B R P Y",
    "P O R B G R R Y B", "O R Y B G B G P R", "Y B R P O Y R G P",
    "B G P O Y R G P O", "R P O Y B G P R Y", "P O Y B R P O Y B",
};

// One frame at a time of the heaviest combo, the double disco ball, on a full board: from the
// tap through the merge, the build-up, the ten rings and the refill after them. Building and
// tearing the board down are not timed. "p99_us" and "max_us" are over every frame timed (the
// maximum is one frame, so it takes the machine's noise too).
void BM_DoubleDiscoBallFrameOnFullBoard(benchmark::State& state) {
    std::optional<test::PlayBoard> play;
    int frames = 0;
    constexpr int kFramesPerRun = 60 * 5;
    std::vector<double> took;
    for (auto _ : state) {
        if (frames % kFramesPerRun == 0) {
            state.PauseTiming();
            play.reset();
            play.emplace(kFullBoard, test::PlayBoard::Options{.refill = "RGBY"});
            test::MakeRealCombos(*play);
            test::PlaceItem(*play, 4, 4, board::ItemType::DiscoBall, test::kRedBall);
            test::PlaceItem(*play, 5, 4, board::ItemType::DiscoBall, test::kRedBall);
            play->GetGrid().UserPerfomedTouchOnCell(&test::CellAt(play->GetGrid(), 4, 4));
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        play->Step();
        const std::chrono::duration<double, std::micro> frame =
            std::chrono::steady_clock::now() - start;
        took.push_back(frame.count());
        ++frames;
    }
    if (took.empty()) return;
    std::ranges::sort(took);
    state.counters["p99_us"] = took[took.size() * 99 / 100];
    state.counters["max_us"] = took.back();
}
BENCHMARK(BM_DoubleDiscoBallFrameOnFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
