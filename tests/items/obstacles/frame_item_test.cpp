/*
 * Plays small boards to check what happens to an item held in a frame: the level counts it though
 * it has no cell, the hit that breaks the frame frees it, and it leaves the counts when the frame
 * is removed whole. PlaceItem wraps the item when its last argument is true and then returns the
 * frame, not the item inside. Board rows are written top first, while y counts from 0 at the
 * bottom.
 */
#include "items/obstacles/frame_item.h"

#include "board/core/grid.h"
#include "engine/time/time.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/kinds/item_kinds.h"
#include "obstacle_board.h"

#include <gtest/gtest.h>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

class Frame : public ::testing::Test {
protected:
    // Runs before each test, so the kinds are registered by the time PlaceItem asks for one.
    void SetUp() override { RegisterAllItemKinds(); }
};

// Reads the x scale alone, so these tests would not notice a container stretched in y.
float RootScale(const board::Item& item) {
    return item.RelativeContainer().transform().LocalScale().x;
}

TEST_F(Frame, HoldsItsItemShrunkAndOutOfPlay) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    board::Item& made =
        test::PlaceItem(board, 2, 0, ItemType::Balloon, TiledEditorId::Balloon, true);
    auto* frame = dynamic_cast<FrameItem*>(&made);
    ASSERT_NE(frame, nullptr);
    board::Item* balloon = frame->InnerItem();
    ASSERT_NE(balloon, nullptr);
    EXPECT_FLOAT_EQ(RootScale(*balloon), FrameItem::kInnerScale);
    // The held balloon has no cell, yet it counts as one balloon beside the one frame, so a
    // balloon goal can see it before it is free.
    EXPECT_EQ(balloon->CurrentCell(), nullptr);
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Balloon), 1);
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Frame), 1);
    // The frame draws over the item it holds.
    EXPECT_GT(frame->GetSorting().Order, balloon->GetSorting().Order);
}

TEST_F(Frame, AHitReleasesItsItemAtFullSizeAndASecondHitReachesIt) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    test::PlaceItem(board, 2, 0, ItemType::Balloon, TiledEditorId::Balloon, true);
    board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
    board.Step();
    // The answer is true because the frame breaks, although the cell does not end up empty: the
    // balloon sits in it as soon as the call returns.
    EXPECT_TRUE(board.GetGrid().ExplodeCell(&cell, nullptr));
    board::Item* freed = cell.CurrentItem();
    ASSERT_NE(freed, nullptr);
    EXPECT_EQ(freed->GetItemType(), ItemType::Balloon);
    EXPECT_FLOAT_EQ(RootScale(*freed), 1.0f);
    // Marked as hit by this explosion: the same blast passes it by.
    EXPECT_EQ(freed->MasterItemExplode(), engine::Time::FrameCount());
    // Ten frames on, the balloon's stamp is older than the current frame, so the next hit counts.
    board.Step(10);
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Frame), 0);
    EXPECT_EQ(cell.CurrentItem(), freed);
    EXPECT_TRUE(board.GetGrid().ExplodeCell(&cell, nullptr));
    board.Step(10);
    EXPECT_FALSE(cell.HasItem());
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Balloon), 0);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// Two cells of the group touch the frame. A balloon answers blasts of any colour beside it, yet
// the blast that breaks its frame passes it by.
TEST_F(Frame, ABlastBesideAFramedItemBreaksOnlyTheFrame) {
    const std::pair<ItemType, TiledEditorId> inside[] = {
        {ItemType::SolidColor1, TiledEditorId::None}, {ItemType::Balloon, TiledEditorId::Balloon}};
    for (const auto& [type, tile] : inside) {
        SCOPED_TRACE(board::ToInt(type));
        test::PlayBoard board({"B -", "B B"}, {.refill = ""});
        test::PlaceItem(board, 1, 1, type, tile, true);
        // The blue group is (0,0), (1,0) and (0,1); the frame at (1,1) touches the last two.
        board.TapAt(0, 0);
        board::Item* freed = test::CellAt(board.GetGrid(), 1, 1).CurrentItem();
        ASSERT_NE(freed, nullptr);
        ASSERT_EQ(freed->GetItemType(), type);
        // The handle can tell whether the item is still alive after settling, which the raw
        // pointer cannot.
        const engine::Handle<board::Item> kept(*freed);
        board.Settle();
        // Free now, it falls into the emptied cell below.
        ASSERT_TRUE(kept.IsAlive());
        EXPECT_EQ(freed->CurrentCell(), &test::CellAt(board.GetGrid(), 1, 0));
        EXPECT_FLOAT_EQ(RootScale(*freed), 1.0f);
        EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Frame), 0);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST_F(Frame, ATapOnAFramedCubeIsAWrongMove) {
    test::PlayBoard board({"Y Y -"}, {.refill = ""});
    board::Item& frame =
        test::PlaceItem(board, 1, 0, ItemType::SolidColor1, TiledEditorId::None, true);
    // The frame answers for the cube inside it: the frame plays the wrong move, and no move is
    // spent.
    board.TapAt(1, 0);
    EXPECT_TRUE(frame.IsWrongMovePlaying());
    EXPECT_EQ(board.GetLevel().MovesUserPerformed, 0);
}

// Removed with its item still inside (not by a hit), the frame takes the item out of the counts.
TEST_F(Frame, RemovedWholeItTakesItsItemWithIt) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    board::Item& frame =
        test::PlaceItem(board, 2, 0, ItemType::Balloon, TiledEditorId::Balloon, true);
    // Here the frame goes without a hit, so the balloon is not set free and both counts must drop
    // to zero.
    frame.RemoveSelf();
    board.Step();
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Frame), 0);
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Balloon), 0);
}

TEST_F(Frame, AnEmptyFrameLeavesAnEmptyCell) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    // Asking for the frame kind itself, without the wrapping argument, gives a frame with nothing
    // inside.
    test::PlaceItem(board, 2, 0, ItemType::Frame, TiledEditorId::Frame);
    board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
    board.Step();
    EXPECT_TRUE(board.GetGrid().ExplodeCell(&cell, nullptr));
    board.Settle();
    EXPECT_FALSE(cell.HasItem());
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Frame), 0);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

}  // namespace
}  // namespace items
