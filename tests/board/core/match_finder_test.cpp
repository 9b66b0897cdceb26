/*
 * Checks how the match finder groups cells on small boards written as rows of letters: the cells a
 * tap takes, the special items a combo takes, and the split of a whole board into groups. The
 * finder or the grid returns pooled groups, and many cases compare their cells as text, so the
 * order in which cells are found is part of what is checked.
 */
#include "board/core/match_finder.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "engine/core/engine.h"
#include "fixtures/board/board_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace board {
namespace {

// The last row is y = 0 and y grows upward. A lower-case letter is a falling cube, a dot a hole
// and a dash an empty cell.
struct TapCase {
    const char* name;
    std::vector<std::string_view> rows;
    int x, y;
    const char* cells;  // in discovery order
};

// In the first board (1,0) comes last: the search goes up the left side, along the top and down to
// (2,1), where the B at (2,0) stops it, and then returns to the start to try its right side.
TEST(MatchFinder, SingleMatchFloodsEdgeNeighboursOfOneColourDepthFirst) {
    const TapCase cases[] = {
        {"order is depth-first left, up, right, down",
         {"RRR", "RBR", "RRB"},
         0,
         0,
         "(0,0) (0,1) (0,2) (1,2) (2,2) (2,1) (1,0)"},
        {"diagonals don't join", {"RY", "YR"}, 0, 1, "(0,1)"},
        {"a falling cube cuts the group", {"RrR", "BBR"}, 0, 1, "(0,1)"},
        {"cubes beyond the falling one join another way", {"RrR", "BBR"}, 2, 0, "(2,0) (2,1)"},
        {"a falling cube starts nothing", {"RrR", "BBR"}, 1, 1, ""},
        {"holes cut the group", {"R.R"}, 0, 0, "(0,0)"},
        {"other items cut the group", {"RNR", "RXR"}, 0, 1, "(0,1) (0,0)"},
        {"a non-cube starts nothing", {"NN"}, 0, 0, ""},
        {"an empty cell starts nothing", {"-R"}, 0, 0, ""},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        auto board = test::BoardFromRows(c.rows);
        Grid& grid = board->GetGrid();
        const MatchGroup::Pooled group = grid.GetMatchFinder().GetSingleMatch(grid.At(c.x, c.y));
        // A tap that starts nothing gives an empty group and not null, and ClickedCell is set all
        // the same.
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(test::CellsOf(*group), c.cells);
        EXPECT_EQ(group->ClickedCell.Get(), grid.At(c.x, c.y));
    }
}

TEST(MatchFinder, SingleMatchWorksOnBoardsWiderAndTallerThanNine) {
    engine::Engine engine;
    const std::vector<std::string_view> rows(10, "GGGGGGGGGGGG");
    auto board = test::BoardFromRows(rows);
    Grid& grid = board->GetGrid();
    // Starts in the far corner of a 12 x 10 board, so a search limited to nine columns or rows
    // would miss some of the 120 cells.
    const MatchGroup::Pooled group = grid.GetMatchFinder().GetSingleMatch(grid.At(11, 9));
    EXPECT_EQ(group->Size, 120);
    EXPECT_EQ(group->SpecialItemType, ItemType::DiscoBall);
}

// Special items join whatever their kind. The K at (2,0) touches just cubes, so it is not in the
// group.
TEST(MatchFinder, ComboMatchGathersTouchingSpecialItems) {
    const TapCase cases[] = {
        {"specials touching through specials", {"KMR", "DRK"}, 0, 1, "(0,1) (1,1) (0,0)"},
        {"a lone special", {"KR"}, 0, 0, "(0,0)"},
        {"a cube starts nothing", {"RK"}, 0, 0, ""},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        auto board = test::BoardFromRows(c.rows);
        Grid& grid = board->GetGrid();
        const MatchGroup::Pooled group = grid.GetMatchFinder().GetComboMatch(grid.At(c.x, c.y));
        EXPECT_EQ(test::CellsOf(*group), c.cells);
    }
}

TEST(MatchFinder, ComboMatchSummarizesTheCombo) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"KMR", "DRK"});
    Grid& grid = board->GetGrid();
    const MatchGroup::Pooled combo = grid.GetMatchFinder().GetComboMatch(grid.At(0, 1));
    EXPECT_TRUE(combo->CanGenerateCombo);
    EXPECT_EQ(combo->ComboType, ItemType::DiscoBallAndBomb);
    const MatchGroup::Pooled lone = grid.GetMatchFinder().GetComboMatch(grid.At(2, 0));
    EXPECT_EQ(lone->Size, 1);
    EXPECT_FALSE(lone->CanGenerateCombo);
    EXPECT_EQ(lone->ComboType, ItemType::None);
}

struct PartitionCase {
    const char* name;
    std::vector<std::string_view> rows;
    std::vector<std::string> groups;
};

// Groups come out column by column from the bottom, and a cell already reached is not tried again.
// That is why X gets no group in RX, where R reaches it first, but one of its own in XR.
TEST(MatchFinder, WholeBoardPartition) {
    const PartitionCase cases[] = {
        {"cubes by colour, specials together",
         {"RRB", "YKM"},
         {"(0,0)", "(0,1) (1,1)", "(1,0) (2,0)", "(2,1)"}},
        {"falling cubes are included", {"RrR"}, {"(0,0) (1,0) (2,0)"}},
        {"a non-grouping cell met as a neighbour gets no group", {"RX"}, {"(0,0)"}},
        {"a non-grouping cell met first forms its own", {"XR"}, {"(0,0)", "(1,0)"}},
        {"a special that joins no combo is left out", {"KJ"}, {"(0,0)"}},
        {"holes are not cells of the partition", {"R.", "RB"}, {"(0,0) (0,1)", "(1,0)"}},
        {"empty cells form groups of their own", {"-R"}, {"(0,0)", "(1,0)"}},
    };
    for (const PartitionCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        auto board = test::BoardFromRows(c.rows);
        std::vector<MatchGroup::Pooled> groups;
        board->GetGrid().PopulateAllMatchesIntoList(groups);
        std::vector<std::string> found;
        for (const MatchGroup::Pooled& group : groups)
            found.push_back(test::CellsOf(*group));
        EXPECT_EQ(found, c.groups);
    }
}

TEST(MatchFinder, PartitionMarksFallingGroupsAndTheirCombos) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"Rr", "KK"});
    std::vector<MatchGroup::Pooled> groups;
    board->GetGrid().PopulateAllMatchesIntoList(groups);
    // KK is the bottom row, so its group starts at (0,0) and comes first. Unlike a tap, the
    // partition lets the falling cube join, which makes a group of two that may explode.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->ComboType, ItemType::DoubleRocket);
    EXPECT_FALSE(groups[0]->AtLeastOneFalling);
    EXPECT_TRUE(groups[1]->AtLeastOneFalling);
    EXPECT_TRUE(groups[1]->CanMatchExplode);
}

}  // namespace
}  // namespace board
