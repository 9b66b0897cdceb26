/*
 * Checks a cell's links to its neighbours and its item, its rules for falling and refilling, and
 * the life of its bubble. Boards are written as rows of text with the top row first, so the last
 * string is y 0; a dot is a hole without a cell, a dash is a cell without an item, and a letter is
 * an item. The bubble tests also record the sounds and collected pieces that the cell sends out,
 * and they reset the bubble controller because its state outlives a single board.
 */
#include "board/core/cell.h"

#include "board/core/bubble_controller.h"
#include "board/core/defined_sorting.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "engine/core/engine.h"
#include "fixtures/board/board_rows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace board {
namespace {

// Keeps the order of the span, so comparing the text checks the order as well as the members. No
// cells give an empty string.
std::string Coordinates(std::span<const engine::Handle<Cell>> cells) {
    std::string text;
    for (const engine::Handle<Cell>& handle : cells) {
        if (!text.empty()) text += ' ';
        text += fmt::format("({},{})", handle->X(), handle->Y());
    }
    return text;
}

TEST(Cell, NeighboursComeInFixedOrderAndSkipHolesAndEdges) {
    engine::Engine engine;
    auto board = test::BoardFromRows({
        "YRB",
        "G.P",
        "OYR",
    });
    Grid& grid = board->GetGrid();
    struct Case {
        int x, y;
        bool corners;
        const char* expected;
    };
    // The order is left, up, right, down, and with corners it runs clockwise from the left through
    // all eight places. Cell (1, 0) with corners meets (0,0) and (0,1), skips the hole above it,
    // then meets (2,1) and (2,0).
    const Case cases[] = {
        {0, 1, false, "(0,2) (0,0)"},             // left edge, hole to the right
        {1, 2, false, "(0,2) (2,2)"},             // top edge, hole below
        {2, 0, false, "(1,0) (2,1)"},             // bottom-right corner
        {1, 0, true, "(0,0) (0,1) (2,1) (2,0)"},  // clockwise from the left
        {0, 2, true, "(1,2) (0,1)"},              // top-left corner
        {2, 1, true, "(1,2) (2,2) (2,0) (1,0)"},  // the hole is left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("({},{}) corners={}", c.x, c.y, c.corners));
        EXPECT_EQ(Coordinates(test::CellAt(grid, c.x, c.y).GetCachedNeigbours(c.corners)),
                  c.expected);
    }
}

TEST(Cell, DirectionToTellsWhereThisCellLiesSeenFromTheOther) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"YYY", "YYY", "YYY"});
    Grid& grid = board->GetGrid();
    const Cell& centre = test::CellAt(grid, 1, 1);
    struct Case {
        int x, y;
        Direction expected;
    };
    // The cell asked is the one being located: (0, 1) asked about the centre (1, 1) answers Left,
    // because it lies left of the centre. Reading the call the other way round would mirror every
    // direction.
    const Case cases[] = {
        {0, 1, Direction::Left},      {2, 1, Direction::Right},    {1, 0, Direction::Down},
        {1, 2, Direction::Up},        {0, 0, Direction::LeftDown}, {0, 2, Direction::LeftUp},
        {2, 0, Direction::RightDown}, {2, 2, Direction::RightUp},  {1, 1, Direction::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("({},{})", c.x, c.y));
        EXPECT_EQ(test::CellAt(grid, c.x, c.y).GetDirectionTo(&centre), c.expected);
        // Stepping from the centre in that direction lands on the cell.
        if (c.expected != Direction::None) {
            EXPECT_EQ(grid.GetCellWithDirection(&centre, c.expected), grid.At(c.x, c.y));
        }
    }
    // No cell gives the same answer as the cell itself.
    EXPECT_EQ(centre.GetDirectionTo(nullptr), Direction::None);
}

TEST(Cell, HoleInAColumnIsSkippedBelowButNotLinkedJustBelow) {
    engine::Engine engine;
    auto board = test::BoardFromRows({
        "Y",
        ".",
        "R",
    });
    Grid& grid = board->GetGrid();
    Cell& top = test::CellAt(grid, 0, 2);
    Cell& bottom = test::CellAt(grid, 0, 0);
    // The two lookups differ on purpose. The first goes on past the hole at (0, 1) to the next
    // cell that exists, the second asks for the adjacent place alone and finds nothing.
    EXPECT_EQ(top.FirstExistingBottomCell(), &bottom);
    EXPECT_EQ(top.JustBelowCell(), nullptr);
    // Being the floor depends on having no cell anywhere below, so a hole directly underneath does
    // not make the top cell a floor.
    EXPECT_FALSE(top.IsFloor());
    EXPECT_TRUE(top.IsFilling());
    EXPECT_EQ(bottom.FirstExistingBottomCell(), nullptr);
    EXPECT_EQ(bottom.JustAboveCell(), nullptr);
    EXPECT_TRUE(bottom.IsFloor());
    EXPECT_FALSE(bottom.IsFilling());
}

TEST(Cell, OneByOneBoardIsItsOwnFloorWithoutNeighbours) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"Y"});
    // With a single cell every lookup runs off the board, and each must answer with null or an
    // empty list.
    Cell& cell = test::CellAt(board->GetGrid(), 0, 0);
    EXPECT_TRUE(cell.IsFloor());
    EXPECT_TRUE(cell.GetCachedNeigbours(false).empty());
    EXPECT_TRUE(cell.GetCachedNeigbours(true).empty());
    EXPECT_EQ(cell.JustBelowCell(), nullptr);
    EXPECT_EQ(cell.JustAboveCell(), nullptr);
}

TEST(Cell, SettingAnItemThatSitsElsewhereEmptiesTheOtherCell) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"Y-"});
    Grid& grid = board->GetGrid();
    Cell& from = test::CellAt(grid, 0, 0);
    Cell& to = test::CellAt(grid, 1, 0);
    Item* cube = from.CurrentItem();
    ASSERT_NE(cube, nullptr);

    // Cell and item each keep a link to the other. Setting either side has to update both and
    // empty the cell the item came from, or one item would sit in two cells.
    to.SetCurrentItem(cube);
    EXPECT_EQ(from.CurrentItem(), nullptr);
    EXPECT_EQ(to.CurrentItem(), cube);
    EXPECT_EQ(cube->CurrentCell(), &to);

    cube->SetCurrentCell(&from);  // the item side moves it back
    EXPECT_EQ(to.CurrentItem(), nullptr);
    EXPECT_EQ(from.CurrentItem(), cube);

    // Clearing the cell must clear the item's link too, otherwise the item would still name a cell
    // that no longer holds it.
    from.SetCurrentItem(nullptr);
    EXPECT_EQ(cube->CurrentCell(), nullptr);
}

TEST(Cell, FallRejectionsCountAndNeverDropBelowZero) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"Y"});
    Cell& cell = test::CellAt(board->GetGrid(), 0, 0);
    // Accepting on a fresh cell must leave the count at 0. If it went to -1, the two rejections
    // and one acceptance below would end at 0, and the cell would open while one rejection is
    // still held.
    cell.AcceptsFallInside();
    EXPECT_TRUE(cell.CanItemsFallInside());
    cell.RejectsFallInside();
    cell.RejectsFallInside();
    cell.AcceptsFallInside();
    EXPECT_FALSE(cell.CanItemsFallInside());
    cell.AcceptsFallInside();
    EXPECT_TRUE(cell.CanItemsFallInside());
}

TEST(Cell, FillGroupRatiosAreClampedAndCumulative) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"Y"});
    Cell& cell = test::CellAt(board->GetGrid(), 0, 0);
    // Each ratio is clamped to 0 to 100 and added to the sum so far: 30 gives 30, 150 counts as
    // 100 and gives 130, and -5 counts as 0 and leaves 130. A group that adds nothing still takes
    // its place in both lists.
    cell.AddFillGroupId(GroupId::Group1, 30);
    cell.AddFillGroupId(GroupId::Group2, 150);
    cell.AddFillGroupId(GroupId::Group3, -5);
    EXPECT_EQ(std::vector<int>(cell.RefillGroupWeights().begin(), cell.RefillGroupWeights().end()),
              (std::vector<int>{30, 130, 130}));
    EXPECT_EQ(cell.RefillGroupIds().size(), 3u);
    EXPECT_EQ(cell.RefillGroupIds()[1], GroupId::Group2);
}

TEST(Cell, CanItemFallFromThisCellAsksTheItem) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"YX-"});
    Grid& grid = board->GetGrid();
    // The cube may fall and the item in the middle may not. The empty cell also answers true, so
    // the answer does not depend on an item being there.
    EXPECT_TRUE(test::CellAt(grid, 0, 0).CanItemFallFromThisCell());
    EXPECT_FALSE(test::CellAt(grid, 1, 0).CanItemFallFromThisCell());
    EXPECT_TRUE(test::CellAt(grid, 2, 0).CanItemFallFromThisCell());
}

TEST(Cell, BubbleBonusOnlyInTheFrameItBurst) {
    engine::Engine engine;
    test::ScopedRecordingServices services;
    // The controller's state is shared between tests, so it is put back before the board is built.
    BubbleController::Reset();
    auto board = test::BoardFromRows({"Y"});
    Cell& cell = test::CellAt(board->GetGrid(), 0, 0);
    cell.AddBubble(false);
    ASSERT_TRUE(cell.HasBubble());
    EXPECT_TRUE(cell.BubbleSpriteRenderer()->Visible());

    cell.RemoveBubble();
    EXPECT_FALSE(cell.HasBubble());
    EXPECT_FALSE(cell.BubbleSpriteRenderer()->Visible());
    // Asked before another frame is stepped, while the burst still belongs to the current one. A
    // single step later the same call gives 0.
    EXPECT_EQ(cell.GetBubbleScoreIfPossible(), Cell::kBubbleScore);
    ASSERT_EQ(services->collects.size(), 1u);
    EXPECT_EQ(services->collects[0].type, ItemType::Bubble);
    EXPECT_EQ(services->collects[0].cell, &cell);
    EXPECT_EQ(services->collects[0].sorting,
              DefinedSortingsExtensions::GetSorting(DefinedSorting::Collecting));
    EXPECT_EQ(services->sounds, (std::vector<shell::AudioTag>{shell::AudioTag::Bubble}));

    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(cell.GetBubbleScoreIfPossible(), 0);
    cell.RemoveBubble();  // no bubble left: nothing happens
    EXPECT_EQ(services->collects.size(), 1u);
}

TEST(Cell, BubbleSortingGrowsWithEveryShowing) {
    engine::Engine engine;
    test::ScopedRecordingServices services;
    BubbleController::Reset();
    auto board = test::BoardFromRows({"YR"});
    Cell& first = test::CellAt(board->GetGrid(), 0, 0);
    Cell& second = test::CellAt(board->GetGrid(), 1, 0);
    const int base = DefinedSortingsExtensions::GetSorting(DefinedSorting::Bubbles).Order;
    first.AddBubble(false);  // one bubble on the board
    EXPECT_EQ(first.BubbleSpriteRenderer()->GetSorting().Order, base + 1);
    second.AddBubble(false);  // two
    EXPECT_EQ(second.BubbleSpriteRenderer()->GetSorting().Order, base + 2);
    first.ShowBubble(false);  // shown again: stacks on top once more
    // The order is base + 3 with just two bubbles on the board, so the count follows showings and
    // not bubbles. That puts the bubble shown last in front.
    EXPECT_EQ(first.BubbleSpriteRenderer()->GetSorting().Order, base + 3);
    BubbleController::Reset();
}

TEST(Cell, ReservedBubbleAppearsAnimatedWhenApplied) {
    engine::Engine engine;
    test::ScopedRecordingServices services;
    BubbleController::Reset();
    auto board = test::BoardFromRows({"Y"});
    Cell& cell = test::CellAt(board->GetGrid(), 0, 0);
    // With true the bubble is just reserved: the cell does not count as having one until the
    // reservation is applied.
    cell.AddBubble(true);
    EXPECT_TRUE(cell.ReservedForBubble());
    EXPECT_FALSE(cell.HasBubble());
    cell.ApplyReservedBubble();
    EXPECT_FALSE(cell.ReservedForBubble());
    EXPECT_TRUE(cell.HasBubble());
    // The bubble is present from the moment it is applied, while its appearance is still playing.
    EXPECT_TRUE(cell.IsBubbleAnimating());
    EXPECT_EQ(services->sounds, (std::vector<shell::AudioTag>{shell::AudioTag::ItemBubblePlace}));
    // Half a second at 60 frames a second, enough for the animation to end. The scale must come to
    // rest at full size.
    engine.StepFrames(30);
    EXPECT_FALSE(cell.IsBubbleAnimating());
    const engine::Vec3 scale = cell.BubbleSpriteRenderer()->transform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    BubbleController::Reset();
}

}  // namespace
}  // namespace board
