/*
 * Times the two ways the board looks for matches: collecting the groups of a whole grid, and
 * finding the one group around a single cell. Both benchmarks construct the engine, then build the
 * board from rows of colour letters, all before the timed loop. Each iteration then repeats the
 * same query on the same board.
 */
#include "board/builder/board_from_rows.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/match_finder.h"
#include "engine/core/engine.h"
#include "engine/util/random.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// A full 9x9 board of random colours, as the hint manager sees it several times a second.
std::vector<std::string> RandomRows(int size, unsigned seed) {
    engine::SeededRandom random(seed);
    constexpr std::string_view kTokens = "YRBGPO";
    std::vector<std::string> rows(static_cast<std::size_t>(size));
    for (std::string& row : rows) {
        for (int x = 0; x < size; ++x) {
            // The bound 6 is the length of kTokens, so a change to the letters needs the same
            // change here.
            row.push_back(kTokens[static_cast<std::size_t>(random.Range(0, 6))]);
        }
    }
    return rows;
}

void BM_PartitionFullBoard(benchmark::State& state) {
    engine::Engine engine;
    const std::vector<std::string> text = RandomRows(9, 7);
    // These views point into text, which must stay alive and unmodified while they are used.
    const std::vector<std::string_view> rows(text.begin(), text.end());
    auto board = board::BuildBoardFromRows(rows);
    std::vector<board::MatchGroup::Pooled> groups;
    // Room for one group per cell (9 x 9), so growing the vector stays out of the timing.
    groups.reserve(81);
    for (auto _ : state) {
        groups.clear();
        board->GetGrid().PopulateAllMatchesIntoList(groups);
        benchmark::DoNotOptimize(groups.data());
    }
}
BENCHMARK(BM_PartitionFullBoard);

void BM_TapGroupOnSolidBoard(benchmark::State& state) {
    engine::Engine engine;
    const std::vector<std::string_view> rows(9, "RRRRRRRRR");
    auto board = board::BuildBoardFromRows(rows);
    board::Grid& grid = board->GetGrid();
    board::Cell* centre = grid.At(4, 4);
    for (auto _ : state) {
        auto group = grid.GetMatchFinder().GetSingleMatch(centre);
        benchmark::DoNotOptimize(group->Size);
    }
}
BENCHMARK(BM_TapGroupOnSolidBoard);

}  // namespace
