/*
 * Plays small boards to pin how ducks leave the game: by reaching the lowest cell of their column,
 * one shortly after another, and not by a rocket passing over them. Rows are written top to bottom
 * while y counts up from the bottom, so the last string is y 0. An engine::Handle reads null once
 * its duck is gone, which a raw pointer could not tell.
 */
#include "../obstacles/obstacle_board.h"
#include "../specials/special_board.h"
#include "board/core/goal.h"
#include "board/core/grid.h"
#include "board/core/level.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/ducks/duck_item.h"
#include "items/ducks/duck_rescue.h"
#include "items/multicell/multi_cell_item.h"
#include "items/specials/special_prefabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

// -1 marks a type the level has no goal for, keeping it apart from 0, a goal already met.
int GoalLeft(test::PlayBoard& board, ItemType type) {
    const board::Goal* goal = board.GetLevel().GetGoalFromItemType(type);
    return goal != nullptr ? goal->Count() : -1;
}

board::Item* ItemAt(test::PlayBoard& board, int x, int y) {
    board::Cell& cell = test::CellAt(board.GetGrid(), x, y);
    return cell.HasItem() ? cell.CurrentItem() : nullptr;
}

TEST(DuckItem, ADuckReachingTheBottomRowIsRescuedOnceAndFliesToItsGoal) {
    test::PlayBoard board({"- G", "- Y", "R R"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("duckgoal", 2)};
    auto& duck = test::PlaceItem(board, 0, 2, ItemType::Duck, TiledEditorId::Duck3);
    const engine::Handle<board::Item> handle(duck);
    board.Step(30);
    EXPECT_NE(handle.Get(), nullptr);  // not on the floor yet
    // The red pair is all that holds the duck up, so clearing it lets the duck down to y 0.
    board.TapAt(0, 0);
    board.Settle();
    EXPECT_EQ(handle.Get(), nullptr);
    // One duck takes the goal from 2 to 1; a rescue counted twice would leave 0.
    EXPECT_EQ(GoalLeft(board, ItemType::Duck), 1);
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Duck), 0);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(DuckItem, ARocketPassingOverADuckLeavesIt) {
    test::PlayBoard board({"R - Y", "G Y B"}, {.refill = ""});
    auto& duck = test::PlaceItem(board, 1, 1, ItemType::Duck, TiledEditorId::Duck1);
    test::PlaceItem(board, 0, 1, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    board.TapAt(0, 1);
    test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    // Comparing addresses shows it is the same duck, not another item that took its cell.
    EXPECT_EQ(ItemAt(board, 1, 1), &duck);
}

TEST(DuckItem, TwoDucksLandingTogetherGoATenthOfASecondApart) {
    test::PlayBoard board({"- - Y", "G B Y"}, {.refill = ""});
    // The stagger count is static and outlives a test, so without this the first duck might
    // already be delayed.
    DuckStagger::Reset();
    const engine::Handle<board::Item> first(
        test::PlaceItem(board, 0, 0, ItemType::Duck, TiledEditorId::Duck1));
    const engine::Handle<board::Item> second(
        test::PlaceItem(board, 1, 0, ItemType::Duck, TiledEditorId::Duck2));
    const float firstGone = test::SecondsUntil(board, [&] { return first.Get() == nullptr; });
    EXPECT_NE(second.Get(), nullptr);
    // Timing restarts once the first duck is gone, so this is the gap itself and not the time
    // since landing.
    const float gap = test::SecondsUntil(board, [&] { return second.Get() == nullptr; });
    EXPECT_GT(firstGone, DuckItem::kRescueSeconds - 2 * test::kFrameSeconds);
    EXPECT_NEAR(gap, DuckItem::kStaggerSeconds, 2 * test::kFrameSeconds);
    board.Settle();
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(DuckStagger, IsForgottenWithEachLevel) {
    DuckStagger::Reset();
    board::Level first;
    board::Level second;
    // Each call returns the count before its own, 0 and then 1; another level starts over at 0.
    EXPECT_EQ(DuckStagger::GetDelayerCount(first), 0);
    EXPECT_EQ(DuckStagger::GetDelayerCount(first), 1);
    EXPECT_EQ(DuckStagger::GetDelayerCount(second), 0);
}

TEST(GiantDuckItem, FallsAsOneAndIsRescuedThroughItsBottomRightPart) {
    // (1,0) is a hole: once down a row, the right column rests on the floor, the left does not.
    test::PlayBoard board({"- - Y", "- - Y", "R R G", "G . B"}, {.refill = ""});
    board.GetLevel().Goals = {board::Goal("giantduckgoal", 1)};
    auto& duck = dynamic_cast<MultiCellItem&>(
        test::PlaceItem(board, 0, 2, ItemType::GiantDuck, TiledEditorId::GiantDuck));
    const engine::Handle<board::Item> handle(duck);
    board.Step(30);
    EXPECT_EQ(ItemAt(board, 0, 2), &duck);  // the row under it is full
    board.TapAt(0, 1);
    test::SecondsUntil(board, [&] { return ItemAt(board, 0, 1) == &duck; });
    ASSERT_EQ(ItemAt(board, 0, 1), &duck);
    // The giant covers 2 × 2 cells: the master at (0,1) and three parts, each an item that points
    // back to it.
    EXPECT_EQ(duck.PartsOnBoard(), 3);
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
        const auto* part = dynamic_cast<const PartItem*>(ItemAt(board, x, y));
        ASSERT_NE(part, nullptr) << x << "," << y;
        EXPECT_EQ(part->Master(), &duck);
    }
    // No further tap is needed: the part at (1,1) stands on the lowest cell of its column, which
    // is enough although the green cube still lies under the left side.
    test::SecondsUntil(board, [&] { return handle.Get() == nullptr; });
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(GoalLeft(board, ItemType::GiantDuck), 0);
    board.Settle();
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

}  // namespace
}  // namespace items
