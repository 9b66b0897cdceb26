/*
 * Puts a special item that counts its own removals on a small board and sets it off in different
 * ways: by a tap, a hit, a direct call and an automatic explosion. Place swaps the item into a
 * cell, and the tests then check that it was removed exactly once and that the level's and grid's
 * counters are back at rest.
 */
#include "board/special_item.h"

#include <gtest/gtest.h>

#include "board/cell.h"
#include "board/level.h"
#include "engine/game_object.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/board/play_board.h"

namespace board {
namespace {

// Counts its removals; its effect ends in its first step (the base's default).
class CountingSpecial final : public SpecialItem {
public:
    [[nodiscard]] ItemType GetItemType() const override { return ItemType::Bomb; }
    // Counts first, then hands over to the base, whose own removal work must still run.
    void OnBeforeRemove() override {
        ++removals;
        SpecialItem::OnBeforeRemove();
    }
    int removals = 0;
};

// Goes through pool setup and creation with the board's level before the item enters its cell, so
// it is complete by the time the cell holds it.
CountingSpecial& Place(test::PlayBoard& board, int x, int y) {
    engine::GameObject& object =
        engine::CreateGameObject("Special", board.Hooks().itemContainer.Get());
    auto& item = object.AddComponent<CountingSpecial>();
    item.SetCurrentSpriteRenderer(object.AddComponent<SpriteSlot>());
    item.AfterPoolInit();
    item.OnItemCreated(board.GetLevel());
    Cell& cell = test::CellAt(board.GetGrid(), x, y);
    // The item the board dealt to this cell is removed first, so the cell does not hold two.
    if (cell.HasItem()) cell.CurrentItem()->RemoveSelf();
    cell.SetCurrentItem(&item);
    return item;
}

TEST(SpecialItem, AnEffectThatEndsInItsFirstStepStillGivesBackEveryCounter) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    CountingSpecial& special = Place(board, 0, 0);
    board.TapAt(0, 0);
    EXPECT_EQ(special.removals, 1);
    EXPECT_TRUE(special.ExplodesCompleted());
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(SpecialItem, OnlyExplodingItselfItLeavesOnceThroughItsRemovalAndHoldsNothing) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    CountingSpecial& special = Place(board, 0, 0);
    special.SetSpecialItemCanOnlyExplodeSelf(true);
    // Read after Place, so the count already includes this bomb and its removal must lower it by
    // exactly one.
    const int before = board.GetLevel().ItemCount(ItemType::Bomb);
    EXPECT_TRUE(special.ExplodeBySpecialItem(&test::CellAt(board.GetGrid(), 0, 0)));
    EXPECT_EQ(special.removals, 1);
    EXPECT_EQ(board.GetLevel().ItemCount(ItemType::Bomb), before - 1);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(SpecialItem, AHitOnAMissingCellAnswersFalse) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    CountingSpecial& special = Place(board, 0, 0);
    // A null cell must be turned down with false, not dereferenced.
    EXPECT_FALSE(special.ExplodeBySpecialItem(nullptr));
}

TEST(SpecialItem, HitTwiceInOneFrameItGoesOffOnce) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    CountingSpecial& special = Place(board, 0, 0);
    EXPECT_TRUE(special.TryExplode());
    // No step runs between the two calls, so the item itself has to remember that it has already
    // gone off.
    EXPECT_FALSE(special.TryExplode());
    EXPECT_EQ(special.removals, 1);
}

TEST(SpecialItem, AutoExplodedItHoldsTheTurnUntilItsEffectEnds) {
    test::PlayBoard board({"Y B", "M G"}, {.refill = ""});
    CountingSpecial& special = Place(board, 0, 0);
    special.StartAutoExplode({});
    // Two steps are enough for the explosion to start and end; a hold that was not released would
    // keep the counters from resting.
    board.Step(2);
    EXPECT_EQ(special.removals, 1);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

}  // namespace
}  // namespace board
