#include "items/specials/bomb_item.h"

#include "board/core/defined_sorting.h"
#include "board/core/grid.h"
#include "board/core/sprite_slot.h"
#include "engine/particles/particle_system.h"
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

// Waiting on the board its fuse sparks over its sprite, which stands one order over its row; under
// a combo hint the sprite goes over the hint, which sorts 150 over the row.
TEST(BombItem, ItsFuseSparksOverItsSpriteOverItsRow) {
    test::PlayBoard board({"Y B G", "G M Y"}, {.refill = ""});
    auto& bomb =
        dynamic_cast<BombItem&>(test::PlaceItem(board, 1, 0, ItemType::Bomb, TiledEditorId::Bomb));
    const board::Sorting row = board::DefinedSortingsExtensions::GetItemSorting(0);
    EXPECT_EQ(bomb.GetSorting(), row);
    EXPECT_EQ(bomb.CurrentSpriteRenderer()->GetSorting().Order, row.Order + 1);
    for (const auto* sparks : {bomb.Particle1.Get(), bomb.Particle2.Get(), bomb.Particle3.Get()}) {
        ASSERT_NE(sparks, nullptr);
        EXPECT_TRUE(sparks->IsPlaying());
        EXPECT_EQ(sparks->SortingLayerId(), row.LayerId);
        EXPECT_EQ(sparks->SortingOrder(), row.Order + 2);
    }
    bomb.DisplayComboHint(true);
    EXPECT_EQ(bomb.GetSorting(), row);
    EXPECT_EQ(bomb.CurrentSpriteRenderer()->GetSorting().Order,
              row.Order + board::SpecialItem::kSpriteOverHintOrderOffset);
}

}  // namespace
}  // namespace items
