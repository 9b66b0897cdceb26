/*
 * Checks what a MatchGroup works out from its cells and how groups are reused. Tests that need a
 * filled group take one from the pool, add cells straight to AllCells without the finder, and call
 * Summarize; the size, special item, combo and flags have to be read after that call.
 */
#include "board/core/match_group.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "engine/core/engine.h"
#include "fixtures/board/board_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace board {
namespace {

// Four cells already name a Rocket, but a special item may be made from 5 on; exploding needs 2.
// The steps are 4 to 6 Rocket, 7 and 8 Bomb, 9 and more DiscoBall.
TEST(MatchGroup, SizeDecidesTheSpecialItemAndWhetherItMayBeMade) {
    struct Case {
        int size;
        ItemType type;
        bool canGenerate;
        bool canExplode;
    };
    const Case cases[] = {
        {1, ItemType::None, false, false},    {2, ItemType::None, false, true},
        {3, ItemType::None, false, true},     {4, ItemType::Rocket, false, true},
        {5, ItemType::Rocket, true, true},    {6, ItemType::Rocket, true, true},
        {7, ItemType::Bomb, true, true},      {8, ItemType::Bomb, true, true},
        {9, ItemType::DiscoBall, true, true}, {12, ItemType::DiscoBall, true, true},
    };
    engine::Engine engine;
    auto board = test::BoardFromRows({"RRRRRRRRRRRR"});
    Grid& grid = board->GetGrid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        MatchGroup::Pooled group = MatchGroup::Get(grid.At(0, 0));
        for (int x = 0; x < c.size; ++x)
            group->AllCells.emplace_back(*grid.At(x, 0));
        group->Summarize();
        EXPECT_EQ(group->Size, c.size);
        EXPECT_EQ(group->SpecialItemType, c.type);
        EXPECT_EQ(group->CanGenerateSpecialItem, c.canGenerate);
        EXPECT_EQ(group->CanMatchExplode, c.canExplode);
        EXPECT_EQ(group->Score, 10 * c.size);
        EXPECT_EQ(group->MatchType, MatchType::Red);
    }
}

// The strongest pair decides and the rest is ignored: 2 rockets, 1 bomb and 1 disco ball give
// DiscoBallAndBomb, and 3 rockets with 1 bomb give RocketAndBomb, not DoubleRocket. A single
// special item gives None.
TEST(MatchGroup, ComboPrecedence) {
    struct Case {
        int rockets, bombs, discoBalls;
        ItemType combo;
    };
    const Case cases[] = {
        {0, 0, 2, ItemType::DoubleDiscoBall},
        {2, 2, 3, ItemType::DoubleDiscoBall},
        {2, 1, 1, ItemType::DiscoBallAndBomb},
        {0, 1, 1, ItemType::DiscoBallAndBomb},
        {3, 0, 1, ItemType::DiscoBallAndRocket},
        {0, 0, 1, ItemType::None},
        {2, 2, 0, ItemType::DoubleBomb},
        {0, 2, 0, ItemType::DoubleBomb},
        {1, 1, 0, ItemType::RocketAndBomb},
        {3, 1, 0, ItemType::RocketAndBomb},
        {2, 0, 0, ItemType::DoubleRocket},
        {1, 0, 0, ItemType::None},
        {0, 1, 0, ItemType::None},
        {0, 0, 0, ItemType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rockets << " rockets, " << c.bombs << " bombs, "
                                        << c.discoBalls << " disco balls");
        EXPECT_EQ(ComboTypeFor(c.rockets, c.bombs, c.discoBalls), c.combo);
    }
}

TEST(MatchGroup, SummarizeCountsSpecialItemsAndFallingOnes) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"DKMr"});
    Grid& grid = board->GetGrid();
    MatchGroup::Pooled group = MatchGroup::Get(grid.At(0, 0));
    for (int x = 0; x < 4; ++x)
        group->AllCells.emplace_back(*grid.At(x, 0));
    group->Summarize();
    EXPECT_TRUE(group->CanGenerateCombo);
    EXPECT_EQ(group->ComboType, ItemType::DiscoBallAndBomb);
    EXPECT_TRUE(group->AtLeastOneFalling);
    // The match type follows the clicked cell, here a disco ball, and not the red cube at the end
    // of the row.
    EXPECT_EQ(group->MatchType, MatchType::None);
    EXPECT_EQ(group->GetFirstDiscoBall(), grid.At(0, 0)->CurrentItem());
}

TEST(MatchGroup, GroupsGoBackToThePoolAndThePoolIsCapped) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"R"});
    Cell* cell = board->GetGrid().At(0, 0);
    {
        // Taking Capacity + 20 groups also empties the pool of any left by other tests, so the
        // count after this scope doesn't depend on test order.
        std::vector<MatchGroup::Pooled> groups;
        for (int i = 0; i < MatchGroup::Capacity + 20; ++i)
            groups.push_back(MatchGroup::Get(cell));
    }
    // A group is still accepted when the pool holds exactly Capacity, so it settles at one more;
    // the other 19 are not kept.
    EXPECT_EQ(MatchGroup::PooledCount(), MatchGroup::Capacity + 1);
    MatchGroup::Pooled reused = MatchGroup::Get(cell);
    EXPECT_EQ(MatchGroup::PooledCount(), MatchGroup::Capacity);
    // A reused group must come back without its old cells. The text below shows Red at Size 0
    // because the type is set from the clicked cell, before Summarize.
    EXPECT_TRUE(reused->AllCells.empty());
    EXPECT_EQ(reused->ClickedCell.Get(), cell);
    EXPECT_EQ(reused->ToString(),
              "[MatchGroup: ClickedCell=Cell(0, 0), Size=0, MatchType=Red, CanExplode=false]");
}

}  // namespace
}  // namespace board
