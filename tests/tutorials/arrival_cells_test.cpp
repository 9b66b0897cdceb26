#include "board/levelfile/introductions.h"
#include "tutorials/tutorial_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tutorials {
namespace {

// levelc checks a kind's first level against the arrival table; the tutorial there points at
// cells of its own table. Both must name the same cells, or a level could pass one and not the
// other.
TEST(ArrivalCells, EveryKindsFirstLevelTutorialPointsAtTheCellsLevelcChecks) {
    for (const board::Introduction& arrival : board::Introductions()) {
        if (arrival.cells.empty()) continue;
        SCOPED_TRACE(testing::Message() << "level " << arrival.level << ", " << arrival.name);
        const TutorialRow* row = TutorialRowOf(arrival.level);
        ASSERT_NE(row, nullptr) << "no tutorial at the level that brings the kind";
        std::set<std::pair<int, int>> checked;
        for (const board::BoardCell& cell : arrival.cells)
            checked.insert({cell.x, cell.y});
        std::set<std::pair<int, int>> pointed;
        for (const CellPoint& cell : row->cells)
            pointed.insert({cell.x, cell.y});
        EXPECT_EQ(checked, pointed);
    }
}

}  // namespace
}  // namespace tutorials
