/*
 * Checks the move that merges a cube into a special item's cell: while it runs it holds a mechanic
 * animation and blocks falls, and both holds must be given back exactly once, whether the item
 * arrives, is removed on the way or is sent off twice. Each test takes the item out of its cell
 * first and ends by checking that the counters are at rest.
 */
#include "board/core/move_to_special_item_animation.h"

#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/solid_color_item.h"
#include "engine/core/game_object.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/board/play_board.h"

#include <gtest/gtest.h>

namespace board {
namespace {

constexpr int kFramesPerSecond = 60;

TEST(MoveToSpecialItemAnimation, HoldsTapsAndGravityUntilTheItemArrivesAndGoes) {
    test::PlayBoard play({"RRB"}, {.refill = "", .hints = false});
    Cell& from = test::CellAt(play.GetGrid(), 0, 0);
    Cell& target = test::CellAt(play.GetGrid(), 2, 0);
    auto& item = dynamic_cast<SolidColorItem&>(*from.CurrentItem());
    // The item reference dangles once the object is destroyed, so life is checked through a
    // handle.
    const engine::Handle<engine::GameObject> object(item.gameObject());
    from.SetCurrentItem(nullptr);

    (void)item.MoveToSpecialItem(target);
    EXPECT_TRUE(FallManager::AreThereMechanicAnimations());
    EXPECT_TRUE(FallManager::AreFallsBlocked());
    // After 15 frames the move is still running; 6 more, 21 in all, are enough for it to arrive
    // and destroy the item.
    play.Step(static_cast<int>(0.25f * kFramesPerSecond));
    EXPECT_TRUE(object.IsAlive());
    EXPECT_TRUE(FallManager::AreThereMechanicAnimations());

    play.Step(static_cast<int>(0.1f * kFramesPerSecond));
    EXPECT_FALSE(object.IsAlive());
    EXPECT_FALSE(FallManager::AreThereMechanicAnimations());
    EXPECT_FALSE(FallManager::AreFallsBlocked());
    EXPECT_TRUE(test::CountersAtRest(play.GetLevel(), play.GetGrid()));
}

TEST(MoveToSpecialItemAnimation, AnItemRemovedMidwayGivesTheCountsBackOnce) {
    test::PlayBoard play({"RRB"}, {.refill = "", .hints = false});
    Cell& from = test::CellAt(play.GetGrid(), 0, 0);
    Cell& target = test::CellAt(play.GetGrid(), 2, 0);
    auto& item = dynamic_cast<SolidColorItem&>(*from.CurrentItem());
    from.SetCurrentItem(nullptr);

    (void)item.MoveToSpecialItem(target);
    play.Step(3);
    item.RemoveSelf();
    EXPECT_FALSE(FallManager::AreThereMechanicAnimations());
    EXPECT_FALSE(FallManager::AreFallsBlocked());
    // Runs well past the arrival time, so a leftover arrival step would show up as counts given
    // back twice.
    play.Step(kFramesPerSecond);
    EXPECT_TRUE(test::CountersAtRest(play.GetLevel(), play.GetGrid()));
}

TEST(MoveToSpecialItemAnimation, ASecondMoveOfOneItemTakesTheCountsOnceAndGivesThemBackOnce) {
    test::PlayBoard play({"RRB"}, {.refill = "", .hints = false});
    Cell& from = test::CellAt(play.GetGrid(), 0, 0);
    Item& item = *from.CurrentItem();
    from.SetCurrentItem(nullptr);

    MoveToSpecialItemAnimation merge;
    EXPECT_EQ(merge.MasterItem(), nullptr);
    (void)merge.MoveTo(item, test::CellAt(play.GetGrid(), 1, 0));
    (void)merge.MoveTo(item, test::CellAt(play.GetGrid(), 2, 0));
    EXPECT_EQ(merge.MasterItem(), &item);
    // The holds are dropped inside the call, with no frame stepped. Had the second MoveTo taken
    // another hold, one ResetMe would leave a count of 1.
    merge.ResetMe();
    EXPECT_FALSE(FallManager::AreThereMechanicAnimations()) << "one hold for both moves";
    EXPECT_FALSE(FallManager::AreFallsBlocked());
    merge.ResetMe();
    play.Step(kFramesPerSecond);
    EXPECT_TRUE(test::CountersAtRest(play.GetLevel(), play.GetGrid()))
        << "a second ResetMe gives nothing more back";
}

}  // namespace
}  // namespace board
