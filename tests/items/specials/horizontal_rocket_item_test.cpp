/*
 * Plays horizontal rockets on small fixture boards and checks their timing, score, tween use, hold
 * on the row and return of counters. Each test builds a board from rows of letters with refill
 * off, places a rocket with PlaceItem, taps it and steps frames until the flight has ended or is
 * cut short. The tests end on CountersAtRest, so a flight that keeps a counter it took fails even
 * when its score is right.
 */
#include "items/specials/horizontal_rocket_item.h"

#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/tap_listener.h"
#include "engine/tween/tween_runner.h"
#include "fixtures/board/counters_at_rest.h"
#include "special_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

// x is the column the rocket is placed and tapped in, and it matches the K of the row.
struct LineCase {
    const char* name;
    std::vector<std::string_view> rows;
    int x;
};

// The heads step one cell per ExplodeTime from the rocket's cell to both ends; the end comes one
// step after the farther end's last hit.
const LineCase kLineCases[] = {
    {"column 0 of 7", {"K Y B G P O Y"}, 0},
    {"middle of 7", {"Y B G K P O Y"}, 3},
    {"width 1", {"K"}, 0},
};

TEST(HorizontalRocketItem, TappedItCostsAMoveAndClearsItsRowOnTime) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board(c.rows, {.refill = ""});
        auto& rocket = dynamic_cast<HorizontalRocketItem&>(
            test::PlaceItem(board, c.x, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal));
        board.TapAt(c.x, 0);
        // Read straight after the tap, so the move has to be charged when the flight starts, not
        // when it ends.
        EXPECT_EQ(board.GetLevel().MovesUserPerformed, 1);
        const int width = board.GetGrid().Width();
        // From column 0 of 7 the farther end is max(0, 6) = 6 steps away, from column 3 it is 3,
        // and on width 1 it is 0, which leaves StartDuration alone.
        const float expected =
            rocket.StartDuration() +
            HorizontalRocketItem::ExplodeTime * static_cast<float>(std::max(c.x, width - 1 - c.x));
        EXPECT_FLOAT_EQ(rocket.ExitTime(), expected);
        const float scored =
            test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
        // The tap's release frame already ran one frame of the flight.
        EXPECT_NEAR(scored + test::kFrameSeconds, expected, 2 * test::kFrameSeconds);
        ASSERT_EQ(board.Hooks().scores.size(), 1u);
        // The rocket's 250 plus 10 for each other cell of the row: 310 on width 7, 250 on width 1.
        EXPECT_EQ(board.Hooks().scores[0].score, 250 + 10 * (width - 1));
        for (int x = 0; x < width; ++x)
            EXPECT_FALSE(test::CellAt(board.GetGrid(), x, 0).HasItem()) << x;
        board.Settle();
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST(HorizontalRocketItem, ItsFlightHoldsAsManyMovesOnARowOfNineAsOnARowOfThree) {
    std::vector<int> held;
    for (const std::vector<std::string_view>& rows :
         {std::vector<std::string_view>{"Y K B"},
          std::vector<std::string_view>{"Y B G P K O Y B G"}}) {
        test::PlayBoard board(rows, {.refill = ""});
        const int x = board.GetGrid().Width() / 2;
        test::PlaceItem(board, x, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal);
        board.Step();
        // Read just before the tap, so tweens already running on the board drop out of the
        // difference.
        const int before = engine::TweenRunner::Current().ActiveCount();
        board.TapAt(x, 0);
        held.push_back(engine::TweenRunner::Current().ActiveCount() - before);
        board.Settle();
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
    ASSERT_EQ(held.size(), 2u);
    // Without this check two flights with no tweens at all would pass the comparison below as 0 ==
    // 0.
    EXPECT_GT(held[0], 0);
    EXPECT_EQ(held[1], held[0]) << "a move per head, not one per cell";
}

TEST(HorizontalRocketItem, SetsOffARocketInItsRowWithoutAddingItsScore) {
    test::PlayBoard board({"K Y B K G"}, {.refill = ""});
    test::PlaceItem(board, 0, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    test::PlaceItem(board, 3, 0, ItemType::Rocket, TiledEditorId::RocketVertical);
    board.TapAt(0, 0);
    // The second score belongs to the vertical rocket, which goes off only once the first one's
    // head has reached column 3.
    test::SecondsUntil(board, [&] { return board.Hooks().scores.size() >= 2; });
    board.Settle();
    std::vector<int> scores;
    for (const auto& score : board.Hooks().scores)
        scores.push_back(score.score);
    // Sorted because the test fixes the two amounts, not which rocket reports first.
    std::ranges::sort(scores);
    // The vertical rocket's column holds only itself; the first adds the three cubes.
    EXPECT_EQ(scores, (std::vector<int>{250, 250 + 30}));
    test::SecondsUntil(
        board, [] { return false; }, 1.5f);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(HorizontalRocketItem, NothingFallsIntoItsRowUntilTheEnd) {
    test::PlayBoard board({"Y B G P", "G P Y B", "B Y K G"}, {.refill = "", .hints = false});
    auto& rocket = dynamic_cast<HorizontalRocketItem&>(
        test::PlaceItem(board, 2, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal));
    board.TapAt(2, 0);
    // Looks before each step, so the whole row has to stay closed on every frame of the wait,
    // including cells the heads passed long ago.
    while (rocket.WaitLastRocketExit()) {
        for (int x = 0; x < 4; ++x)
            EXPECT_FALSE(test::CellAt(board.GetGrid(), x, 0).CanItemsFallInside());
        board.Step();
    }
    // With refill off nothing enters from above, so the two upper rows drop by one and the top row
    // stays empty.
    board.Settle();
    // Right after the end the row takes the items above it.
    EXPECT_EQ(board.Rows(), (std::vector<std::string>{"----", "YBGP", "GPYB"}));
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(HorizontalRocketItem, DeactivatedMidFlightItStillGivesBackEverythingItTook) {
    test::PlayBoard board({"Y B G P", "B Y K G"}, {.refill = "", .hints = false});
    board::Item& rocket =
        test::PlaceItem(board, 2, 0, ItemType::Rocket, TiledEditorId::RocketVertical);
    board.TapAt(2, 0);
    // The tap must have taken something, or the check after the deactivation would prove nothing.
    EXPECT_FALSE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    rocket.gameObject().SetActive(false);
    board.Step(2);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

}  // namespace
}  // namespace items
