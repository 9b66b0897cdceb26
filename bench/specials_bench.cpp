#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/kinds/tiled_editor_id.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/storage/paths.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"
#include "fixtures/items/kind_legend.h"
#include "items/specials/disco_ball_item.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

const bool kAssetsSet = [] {
    engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
    return true;
}();

// A full 9x9 board, a red disco ball in the middle and about a fifth of the cubes red.
const std::vector<std::string_view> kFullBoard{
    "YBGPRYBGP", "BRPOYBGRO", "GPORYBRPY", "PORBGRRYB", "ORYBDBGPR",
    "YBRPOYRGP", "BGPOYRGPO", "RPOYBGPRY", "POYBRPOYB",
};

// One frame at a time of a disco ball going off on a full board, from the tap to the ball's
// return to its pool: the mean is the average frame, the heaviest frames are the ray starts and
// the final hits. Building and tearing the board down are not timed.
void BM_DiscoBallFrameOnFullBoard(benchmark::State& state) {
    std::optional<test::PlayBoard> play;
    int frames = 0;
    constexpr int kFramesPerRun = 60 * 4;
    for (auto _ : state) {
        if (frames % kFramesPerRun == 0) {
            state.PauseTiming();
            play.reset();
            play.emplace(kFullBoard, test::PlayBoard::Options{.refill = "RGBY"});
            test::PlaceItem(*play, 4, 4, board::ItemType::DiscoBall,
                            static_cast<board::TiledEditorId>(
                                static_cast<int>(board::TiledEditorId::DiscoBallColor1) + 1));
            board::Cell& cell = test::CellAt(play->GetGrid(), 4, 4);
            play->GetGrid().UserPerfomedTouchOnCell(&cell);
            state.ResumeTiming();
        }
        play->Step();
        ++frames;
    }
}
BENCHMARK(BM_DiscoBallFrameOnFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
