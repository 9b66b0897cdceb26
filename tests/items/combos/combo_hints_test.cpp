#include "board/core/special_item.h"
#include "combo_board.h"

#include <gtest/gtest.h>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

board::SpecialItem& Special(test::PlayBoard& board, int x, int y) {
    return dynamic_cast<board::SpecialItem&>(*test::CellAt(board.GetGrid(), x, y).CurrentItem());
}

TEST(ComboHints, ShowOnSpecialItemsThatWouldMergeAndGoWhenTheyNoLongerTouch) {
    test::PlayBoard board({"R Y B G", "B G R Y"}, {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 0, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    test::PlaceItem(board, 1, 0, ItemType::Bomb, TiledEditorId::Bomb);
    test::PlaceItem(board, 3, 1, ItemType::Bomb, TiledEditorId::Bomb);
    // The board's hint manager shows them; its first frame is a throttled one.
    board.Step();
    board.Step();
    EXPECT_TRUE(Special(board, 0, 0).IsComboHintShown());
    EXPECT_TRUE(Special(board, 1, 0).IsComboHintShown());
    EXPECT_FALSE(Special(board, 3, 1).IsComboHintShown());

    // The bomb leaves; the rocket alone makes no combo.
    test::ReplaceWithNewCube(board, 1, 0, board::MatchType::Blue);
    board.Step();
    board.Step();
    EXPECT_FALSE(Special(board, 0, 0).IsComboHintShown());
}

}  // namespace
}  // namespace items
