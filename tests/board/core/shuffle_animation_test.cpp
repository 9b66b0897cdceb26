/*
 * Checks that a second shuffle move on an item still under way replaces the first, so the item
 * lands in the second cell and the animation and fall counts are held once and given back once.
 */
#include "board/core/shuffle_animation.h"

#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "engine/core/game_object.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/board/play_board.h"

#include <gtest/gtest.h>

namespace board {
namespace {

constexpr int kFramesPerSecond = 60;

TEST(ShuffleAnimation, ANewMoveReplacesTheRunningOneAndHoldsTheCountsOnce) {
    test::PlayBoard play({"RGB"}, {.refill = "", .hints = false});
    Grid& grid = play.GetGrid();
    Cell& home = test::CellAt(grid, 0, 0);
    Cell& first = test::CellAt(grid, 1, 0);
    Cell& second = test::CellAt(grid, 2, 0);
    Item& item = *home.CurrentItem();
    first.SetCurrentItem(nullptr);
    second.SetCurrentItem(nullptr);

    DoShuffleAnimation(item, first, home);
    play.Step(static_cast<int>(0.6f * kFramesPerSecond));
    // The item is still between cells after 36 frames, so the from cell given here is one it has
    // not reached.
    DoShuffleAnimation(item, second, first);
    // The first move would have landed by now; only the second one runs.
    play.Step(static_cast<int>(0.9f * kFramesPerSecond));
    EXPECT_TRUE(FallManager::AreThereMechanicAnimations());
    // The first move would be at 36 + 54 = 90 frames by now; had it kept running, it would have
    // put the item on first.
    EXPECT_NE(item.transform().Position().x, first.GetFrozenPosition().x);

    // Brings the second move to 54 + 30 = 84 frames, enough to land.
    play.Step(static_cast<int>(0.5f * kFramesPerSecond));
    EXPECT_EQ(item.CurrentCell(), &second);
    EXPECT_FLOAT_EQ(item.transform().Position().x, second.GetFrozenPosition().x);
    EXPECT_FALSE(FallManager::AreThereMechanicAnimations());
    EXPECT_FALSE(FallManager::AreFallsBlocked());
    EXPECT_EQ(item.gameObject().GetComponent<ShuffleAnimation>(), nullptr);
    EXPECT_TRUE(test::CountersAtRest(play.GetLevel(), play.GetGrid()));
}

}  // namespace
}  // namespace board
