/*
 * Checks the rules behind the booster slots by calling plain functions, with no engine or board:
 * which level unlocks a slot, what text a count shows, and which slot and state an item type maps
 * to.
 */
#include "items/boosters/booster_slots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using persistence::InventoryItemType;

struct LockCase {
    int highestWon;
    bool hammer, anvil, glove, shuffle;  // locked
};

TEST(BoosterSlots, UnlockByTheLevelReached) {
    // The pairs 8/9 and 15/16 stand on both sides of a step: the hammer opens at level 10, the
    // anvil at 17. The glove opens before the anvil, so unlock order differs from slot order.
    const LockCase cases[] = {
        {0, true, true, true, true},      {8, true, true, true, true},
        {9, false, true, true, true},     {12, false, true, false, true},
        {15, false, true, false, true},   {16, false, false, false, true},
        {19, false, false, false, false}, {200, false, false, false, false},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE("highest won " + std::to_string(c.highestWon));
        // IsSlotLocked takes the level being played, one past the highest won: 9 won gives 10.
        const int reached = c.highestWon + 1;
        EXPECT_EQ(items::IsSlotLocked(0, reached), c.hammer);
        EXPECT_EQ(items::IsSlotLocked(1, reached), c.anvil);
        EXPECT_EQ(items::IsSlotLocked(2, reached), c.glove);
        EXPECT_EQ(items::IsSlotLocked(3, reached), c.shuffle);
    }
}

TEST(BoosterSlots, CountShowsPlusWhenNoneIsLeft) {
    EXPECT_EQ(items::FormatCount(-3), "+");
    EXPECT_EQ(items::FormatCount(0), "+");
    EXPECT_EQ(items::FormatCount(1), "1");
    EXPECT_EQ(items::FormatCount(125), "125");
}

TEST(BoosterSlots, ItemsFindTheirSlotAndState) {
    EXPECT_EQ(items::SlotOfItem(InventoryItemType::Hammer), 0);
    EXPECT_EQ(items::SlotOfItem(InventoryItemType::Anvil), 1);
    EXPECT_EQ(items::SlotOfItem(InventoryItemType::BoxingGlove), 2);
    EXPECT_EQ(items::SlotOfItem(InventoryItemType::Dice), 3);
    EXPECT_EQ(items::SlotOfItem(InventoryItemType::PaintBrush), 4);
    // Coins fill no slot, which comes back as an empty optional.
    EXPECT_EQ(items::SlotOfItem(InventoryItemType::Coins), std::nullopt);
    EXPECT_EQ(items::StateOfItem(InventoryItemType::Dice), items::BoosterState::InShuffle);
    EXPECT_EQ(items::StateOfItem(InventoryItemType::None), std::nullopt);
}

}  // namespace
