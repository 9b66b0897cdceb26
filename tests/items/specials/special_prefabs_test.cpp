/*
 * Taps large red groups with real special items switched on and checks which item is left on the
 * tapped cell, then checks that registration reaches the factory. MakeRealSpecials has to come
 * before the tap, because the item is made through the makeSpecial hook it sets.
 */
#include "items/specials/special_prefabs.h"

#include "board/core/item_factory.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/kinds/item_kinds.h"
#include "special_board.h"

#include <gtest/gtest.h>

#include <vector>

namespace items {
namespace {

struct GroupCase {
    const char* name;
    std::vector<std::string_view> rows;
    int tapX;
    board::ItemType made;
};

const GroupCase kGroupCases[] = {
    {"five make a rocket", {"R R R R R", "B Y B Y B"}, 2, board::ItemType::Rocket},
    {"seven make a bomb", {"R R R R R R R", "B Y B Y B Y B"}, 3, board::ItemType::Bomb},
    {"nine make a disco ball",
     {"R R R R R R R R R", "B Y B Y B Y B Y B"},
     4,
     board::ItemType::DiscoBall},
};

TEST(SpecialItems, ABigGroupLeavesItsSpecialItemOnTheTappedCell) {
    for (const GroupCase& c : kGroupCases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board(c.rows, {.refill = ""});
        test::MakeRealSpecials(board);
        // Row 0 is the bottom, so y = 1 is the upper row, where the red group lies.
        board.TapAt(c.tapX, 1);
        const board::Cell& cell = test::CellAt(board.GetGrid(), c.tapX, 1);
        ASSERT_TRUE(cell.HasItem());
        EXPECT_EQ(cell.CurrentItem()->GetItemType(), c.made);
        EXPECT_EQ(board.GetLevel().MovesUserPerformed, 1);
        // An item without a colour fails the cast and skips the check.
        if (auto* colored = dynamic_cast<board::IColoredSpecialItem*>(cell.CurrentItem())) {
            EXPECT_EQ(colored->EffectiveColor(), board::MatchType::Red);
        }
        board.Settle();
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST(SpecialItems, RegisteringMakesTheFactoryKnowEachKind) {
    RegisterAllItemKinds();
    for (const board::ItemType type :
         {board::ItemType::Rocket, board::ItemType::Bomb, board::ItemType::DiscoBall}) {
        EXPECT_TRUE(board::ItemFactory::IsKindRegistered(type));
    }
    // The registered kinds are static state and would otherwise outlive this test.
    board::ItemFactory::ResetKinds();
}

}  // namespace
}  // namespace items
