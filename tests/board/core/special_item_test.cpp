/*
 * Checks that a special item goes off once, leaves the board through its removal hook and gives
 * back the counters it raised. CountingSpecial is a minimal special whose effect is over in its
 * first step, which is the tightest case for pairing each raise with its release. Place swaps one
 * into a cell of a small board, a test sets it off by a tap, a hit or an automatic explosion, and
 * the removal count and the board's counters are read afterwards.
 */
#include "board/core/special_item.h"

#include "board/core/cell.h"
#include "board/core/level.h"
#include "engine/core/game_object.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/board/play_board.h"

#include <gtest/gtest.h>

namespace board {
namespace {

// Counts its removals into a count that outlives it; its effect ends in its first step (the
// base's default).
class CountingSpecial final : public SpecialItem {
public:
    explicit CountingSpecial(int& removals) : _removals(removals) {}
    [[nodiscard]] ItemType GetItemType() const override { return ItemType::Bomb; }
    void OnBeforeRemove() override {
        ++_removals;
        // The base hook must still run: without it the item would be counted here while the base
        // class's own removal work was skipped.
        SpecialItem::OnBeforeRemove();
    }

private:
    int& _removals;
};

// Makes the item by hand under the board's item container: sprite first, then the pool and
// creation hooks, then the cell. The engine's object owns the item, so the returned reference
// holds only while that object lives.
CountingSpecial& Place(test::PlayBoard& board, int x, int y, int& removals) {
    engine::GameObject& object =
        engine::CreateGameObject("Special", board.Hooks().itemContainer.Get());
    auto& item = object.AddComponent<CountingSpecial>(removals);
    item.SetCurrentSpriteRenderer(object.AddComponent<SpriteSlot>());
    item.AfterPoolInit();
    item.OnItemCreated(board.GetLevel());
    Cell& cell = test::CellAt(board.GetGrid(), x, y);
    // The cube that stood here is removed before the new item takes the cell, so the cell is not
    // overwritten while it still holds one.
    if (cell.HasItem()) cell.CurrentItem()->RemoveSelf();
    cell.SetCurrentItem(&item);
    return item;
}

TEST(SpecialItem, AnEffectThatEndsInItsFirstStepStillGivesBackEveryCounter) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    int removals = 0;
    Place(board, 0, 0, removals);
    board.TapAt(0, 0);
    EXPECT_EQ(removals, 1);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(SpecialItem, OnlyExplodingItselfItLeavesOnceThroughItsRemovalAndHoldsNothing) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    int removals = 0;
    CountingSpecial& special = Place(board, 0, 0, removals);
    special.SetSpecialItemCanOnlyExplodeSelf(true);
    // Read after Place, so the placed item is already part of the count and its explosion must
    // lower it by exactly one.
    const int before = board.GetLevel().ItemCount(ItemType::Bomb);
    EXPECT_TRUE(special.ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 0, 0)));
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Bomb), before - 1);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(SpecialItem, AHitOnAMissingCellAnswersFalse) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    int removals = 0;
    CountingSpecial& special = Place(board, 0, 0, removals);
    EXPECT_FALSE(special.ExplodeBySpecialItem(nullptr));
}

TEST(SpecialItem, HitTwiceInOneFrameItGoesOffOnce) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    int removals = 0;
    CountingSpecial& special = Place(board, 0, 0, removals);
    EXPECT_TRUE(special.TryExplode());
    // No frame passes between the two calls, so the second must be refused by state that the first
    // one set at once.
    EXPECT_FALSE(special.TryExplode());
    EXPECT_EQ(removals, 1);
}

TEST(SpecialItem, AutoExplodedItHoldsTheTurnUntilItsEffectEnds) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    int removals = 0;
    CountingSpecial& special = Place(board, 0, 0, removals);
    special.StartAutoExplode({});
    EXPECT_EQ(removals, 1);
    // The removal already happened inside StartAutoExplode. Two more frames must not remove the
    // item again, and must leave the counters at rest.
    board.Step(2);
    EXPECT_EQ(removals, 1);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

}  // namespace
}  // namespace board
