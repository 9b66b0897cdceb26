#include "board/levelfile/introductions.h"
#include "board/levelfile/tutorial_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace board {
namespace {

// levelc checks a kind's first level against the arrival table; the tutorial there points at the
// same cells, so a level that passes one passes the other. Only the giant duck comes untaught.
TEST(ArrivalCells, EveryKindsFirstLevelTutorialPointsAtTheCellsLevelcChecks) {
    for (const Introduction& arrival : Introductions()) {
        SCOPED_TRACE(testing::Message() << "level " << arrival.level << ", " << arrival.name);
        const TutorialRow* row = TutorialRowOf(arrival.level);
        if (arrival.kind == ItemType::GiantDuck) {
            EXPECT_EQ(row, nullptr);
            EXPECT_TRUE(arrival.cells.empty());
            continue;
        }
        ASSERT_NE(row, nullptr) << "no tutorial at the level that brings the kind";
        EXPECT_FALSE(arrival.cells.empty());
        std::set<std::pair<int, int>> checked;
        for (const CellPoint& cell : arrival.cells)
            checked.insert({cell.x, cell.y});
        std::set<std::pair<int, int>> pointed;
        for (const CellPoint& cell : row->cells)
            pointed.insert({cell.x, cell.y});
        EXPECT_EQ(checked, pointed);
    }
}

}  // namespace
}  // namespace board
