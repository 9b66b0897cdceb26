/*
 * Checks how Grid hands out cells, walks them, lights up a group and picks the match search.
 * Boards come from text rows, top row first, so the last row is y 0; a dot marks a hole and a dash
 * an empty cell. A lookup beyond the array gives a null pointer, while a hole gives a real cell
 * whose Exists() is false, so callers have to test for both. The engine is created before the
 * board and is therefore destroyed after it.
 */
#include "board/core/grid.h"

#include "board/core/board_sprites.h"
#include "board/core/cell.h"
#include "board/core/solid_color_item.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "fixtures/board/board_rows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace board {
namespace {

TEST(Grid, IndexerOffTheArrayLogsAndGivesNone) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"YR", "GB"});
    Grid& grid = board->GetGrid();
    engine::LogCapture capture;
    // Both axes are tried just below zero and at the size itself, since 1 is the last valid index
    // on a 2 x 2 board. The five bad lookups must log five errors.
    const int cases[][2] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("({},{})", c[0], c[1]));
        EXPECT_EQ(grid.At(c[0], c[1]), nullptr);
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 5);
    EXPECT_TRUE(capture.Contains("outside the 2x2 board"));
    EXPECT_NE(grid.At(1, 1), nullptr);
}

TEST(Grid, WalksGoColumnByColumnBottomUpAndExistingsSkipHoles) {
    engine::Engine engine;
    auto board = test::BoardFromRows({
        "Y.",
        "RG",
    });
    Grid& grid = board->GetGrid();
    std::string all;
    for (const Cell* cell : grid.WalkOnAll())
        all += fmt::format("({},{})", cell->X(), cell->Y());
    EXPECT_EQ(all, "(0,0)(0,1)(1,0)(1,1)");
    std::string existing;
    for (const Cell* cell : grid.WalkOnExistings()) {
        existing += fmt::format("({},{})", cell->X(), cell->Y());
    }
    EXPECT_EQ(existing, "(0,0)(0,1)(1,0)");
    EXPECT_EQ(grid.LongestSideLength(), 2);
}

TEST(Grid, CellWithDirectionIsNoneAtTheEdgeAndForBadDirections) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"Y.", "RG"});
    Grid& grid = board->GetGrid();
    const Cell& corner = test::CellAt(grid, 0, 0);
    EXPECT_EQ(grid.GetCellWithDirection(&corner, Direction::Left), nullptr);
    EXPECT_EQ(grid.GetCellWithDirection(&corner, Direction::Down), nullptr);
    EXPECT_EQ(grid.GetCellWithDirection(&corner, Direction::None), nullptr);
    EXPECT_EQ(grid.GetCellWithDirection(&corner, static_cast<Direction>(9)), nullptr);
    EXPECT_EQ(grid.GetCellWithDirection(nullptr, Direction::Up), nullptr);
    // A hole is still a cell of the array.
    const Cell* hole = grid.GetCellWithDirection(&corner, Direction::RightUp);
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(hole->Exists());
}

TEST(Grid, ShowHighlightTintsTheGroupAndDisableHighlightsRestoresWhite) {
    engine::Engine engine;
    auto board = test::BoardFromRows({
        "RRB",
        "YRB",
    });
    Grid& grid = board->GetGrid();
    const int before = MatchGroup::PooledCount();
    test::CellAt(grid, 0, 1).ShowHighlight();
    // With an empty pool a group is made and then returned, which leaves one; otherwise one is
    // lent and returned, which leaves the old count. Taking the larger of before and 1 covers
    // both, whether or not other tests ran first.
    EXPECT_EQ(MatchGroup::PooledCount(), std::max(before, 1));  // the group went back
    // The tint is read after these frames, whereas DisableHighlights has to bring back white with
    // no step in between.
    engine.StepFrames(30);

    auto colorAt = [&](int x, int y) {
        auto* cube = dynamic_cast<SolidColorItem*>(test::CellAt(grid, x, y).CurrentItem());
        return cube->CurrentSpriteRenderer()->Color();
    };
    for (const auto& [x, y] : {std::pair{0, 1}, {1, 1}, {1, 0}}) {
        SCOPED_TRACE(fmt::format("({},{})", x, y));
        EXPECT_EQ(colorAt(x, y), kCubeHighlightColor);
    }
    EXPECT_EQ(colorAt(0, 0), engine::Color::White());
    EXPECT_EQ(colorAt(2, 0), engine::Color::White());

    grid.DisableHighlights();
    EXPECT_EQ(colorAt(1, 1), engine::Color::White());
}

TEST(Grid, LoneCubeShowsNoHighlight) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"RB"});
    Grid& grid = board->GetGrid();
    test::CellAt(grid, 0, 0).ShowHighlight();
    auto* cube = dynamic_cast<SolidColorItem*>(test::CellAt(grid, 0, 0).CurrentItem());
    EXPECT_FALSE(cube->IsHighlightPlaying());
}

TEST(Grid, GetMatchPicksTheComboSearchForSpecialItems) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"KMR", "-RR"});
    Grid& grid = board->GetGrid();
    EXPECT_EQ(grid.GetMatch(nullptr), nullptr);
    EXPECT_EQ(grid.GetMatch(&test::CellAt(grid, 0, 0)), nullptr);  // empty cell
    // The combo search follows touching special items and leaves out the red cubes beside them.
    // The cube search further down starts at its own cell (2,1) and goes on to (2,0) and (1,0);
    // the text compares that order too.
    const MatchGroup::Pooled combo = grid.GetMatch(&test::CellAt(grid, 0, 1));
    EXPECT_EQ(test::CellsOf(*combo), "(0,1) (1,1)");
    EXPECT_EQ(combo->ComboType, ItemType::RocketAndBomb);
    const MatchGroup::Pooled cubes = grid.GetMatch(&test::CellAt(grid, 2, 1));
    EXPECT_EQ(test::CellsOf(*cubes), "(2,1) (2,0) (1,0)");
}

}  // namespace
}  // namespace board
