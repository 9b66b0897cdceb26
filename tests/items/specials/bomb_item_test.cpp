#include "items/specials/bomb_item.h"

#include "board/core/grid.h"
#include "fixtures/board/counters_at_rest.h"
#include "special_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

TEST(BombItem, InACornerItHitsTheFourCellsOnTheBoard) {
    test::PlayBoard board({"Y B G P", "G P Y B", "M Y B G"}, {.refill = ""});
    board.GetLevel().MaximumMovesAllowed = 5;
    test::PlaceItem(board, 0, 0, ItemType::Bomb, TiledEditorId::Bomb);
    board.TapAt(0, 0);
    test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    // Falls are refused in the square until the release.
    EXPECT_EQ(board.Rows(), (std::vector<std::string>{"YBGP", "--YB", "--BG"}));
    ASSERT_EQ(board.Hooks().scores.size(), 1u);
    EXPECT_EQ(board.Hooks().scores[0].score, 500 + 3 * 10);
    board.Settle();
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(BombItem, TwoBombsSideBySideRippleATenthOfASecondApart) {
    test::PlayBoard board({"Y B G P", "M M Y B"}, {.refill = ""});
    test::PlaceItem(board, 0, 0, ItemType::Bomb, TiledEditorId::Bomb);
    test::PlaceItem(board, 1, 0, ItemType::Bomb, TiledEditorId::Bomb);
    board.TapAt(0, 0);
    const float first = test::SecondsUntil(board, [&] { return board.Hooks().scores.size() >= 1; });
    const float second =
        test::SecondsUntil(board, [&] { return board.Hooks().scores.size() >= 2; });
    EXPECT_NEAR(
        second,
        BombItem::kChainDelaySeconds + BombItem::kParticleToBlastSeconds - test::kFrameSeconds,
        1.5f * test::kFrameSeconds);
    EXPECT_GT(first, 0.0f);
    // The first adds Y and B above it and 0 for the other bomb; the second its own square.
    ASSERT_EQ(board.Hooks().scores.size(), 2u);
    EXPECT_EQ(board.Hooks().scores[0].score, 500 + 2 * 10);
    board.Settle();
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

}  // namespace
}  // namespace items
