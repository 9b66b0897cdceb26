/*
 * Checks that a shuffle rearranges the items of a small board without changing which items there
 * are, leaves the fixed cells alone and brings the repeated colour together. A test builds a
 * PlayBoard from rows of letters, reads the rows, calls the shuffle manager and compares the rows
 * again. The model changes at once while the pieces glide, so the rows are compared before any
 * stepping, and positions and counters after it. The other tests cover refusal, the pause in hints
 * and a call with no manager.
 */
#include "board/core/shuffle_manager.h"

#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "engine/util/random.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/board/play_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

constexpr int kFramesPerSecond = 60;

// Whether two cubes of `letter` touch along an edge (rows top first, as written).
bool SideBySide(const Rows& rows, char letter) {
    // Looking right and down is enough, because a pair that touches to the left or above is found
    // from its other cube. The row below is read at the same column, so the rows must be equally
    // long.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] != letter) continue;
            if (c + 1 < rows[r].size() && rows[r][c + 1] == letter) return true;
            if (r + 1 < rows.size() && rows[r + 1][c] == letter) return true;
        }
    }
    return false;
}

// Every cell that holds `letter` in `before` holds it after.
bool StaysPut(const Rows& before, const Rows& after, char letter) {
    for (std::size_t r = 0; r < before.size(); ++r) {
        for (std::size_t c = 0; c < before[r].size(); ++c) {
            if (before[r][c] == letter && after[r][c] != letter) return false;
        }
    }
    return true;
}

struct ShuffleCase {
    const char* name;
    std::vector<std::string_view> rows;
    char pairColor;  // the only colour that occurs twice
};

const ShuffleCase kShuffleCases[] = {
    {"yellow pair among singles", {"YRB", "GPY"}, 'Y'},
    {"fixed crates stay and take nothing", {"YXRB", "XGXP", "OXYX"}, 'Y'},
    {"one item left on its own cell", {"YYR"}, 'Y'},
    {"holes and crates around", {"Y.X", "RXB", "X.Y"}, 'Y'},
};

TEST(ShuffleManager, KeepsTheItemsMovesNoFixedOneAndPutsThePairSideBySide) {
    for (const ShuffleCase& c : kShuffleCases) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            // Seeding for each run makes a failure repeatable from the case name and seed in its
            // trace.
            engine::SeedRandom(seed);
            // The hint manager would shuffle these boards on its own; this test calls it.
            test::PlayBoard play(c.rows, {.refill = "", .hints = false});
            const Rows before = play.Rows();
            ASSERT_TRUE(play.Shuffles().Shuffle(play.GetGrid()));
            EXPECT_TRUE(board::FallManager::AreThereMechanicAnimations());
            // The model holds the new places at once; the pieces glide there.
            const Rows after = play.Rows();
            EXPECT_EQ(test::SortedTokens(after), test::SortedTokens(before));
            EXPECT_TRUE(SideBySide(after, c.pairColor));
            EXPECT_TRUE(StaysPut(before, after, 'X'));
            EXPECT_TRUE(StaysPut(before, after, '.'));
            for (board::Cell* cell : play.GetGrid().WalkOnExistings()) {
                if (cell->HasItem()) {
                    EXPECT_EQ(cell->CurrentItem()->CurrentCell(), cell);
                }
            }
            // Two seconds, 120 frames, let the glides end. After them the rows must be unchanged,
            // the counters back at rest and each item at its own cell's position.
            play.Step(2 * kFramesPerSecond);
            EXPECT_EQ(play.Rows(), after);
            EXPECT_TRUE(test::CountersAtRest(play.GetLevel(), play.GetGrid()));
            for (board::Cell* cell : play.GetGrid().WalkOnExistings()) {
                if (cell->HasItem()) {
                    EXPECT_EQ(cell->CurrentItem()->transform().Position(),
                              cell->GetFrozenPosition());
                }
            }
        }
    }
}

TEST(ShuffleManager, RefusesWhenNoColourOccursTwiceOrNoShuffleCellsTouch) {
    // Six different letters in the first board leave no pair. In the second Y occurs twice, but
    // the cells without an X, (0,1), (2,1) and (1,0), meet only at corners.
    const std::vector<std::vector<std::string_view>> boards = {
        {"YRB", "GPO"},
        {"YXY", "XRX"},
        {"NNN", "NYN"},
    };
    for (const auto& rows : boards) {
        SCOPED_TRACE(rows.front());
        test::PlayBoard play(rows, {.refill = "", .hints = false});
        const Rows before = play.Rows();
        EXPECT_FALSE(play.Shuffles().Shuffle(play.GetGrid()));
        EXPECT_EQ(play.Rows(), before);
        EXPECT_FALSE(board::FallManager::AreThereMechanicAnimations());
        EXPECT_TRUE(test::CountersAtRest(play.GetLevel(), play.GetGrid()));
    }
}

TEST(ShuffleManager, HintsComeBackAfterEightTenthsOfASecond) {
    test::PlayBoard play({"YRB", "GPY"}, {.refill = ""});
    board::HintManager& hints = play.Hints();
    ASSERT_TRUE(play.Shuffles().Shuffle(play.GetGrid()));
    EXPECT_FALSE(hints.IsEnabled());
    // 0.75 s is 45 frames and 0.1 s is 6, so the two checks fall after frames 45 and 51, on either
    // side of 0.8 s, which is frame 48.
    play.Step(static_cast<int>(0.75f * kFramesPerSecond));
    EXPECT_FALSE(hints.IsEnabled());
    play.Step(static_cast<int>(0.1f * kFramesPerSecond));
    EXPECT_TRUE(hints.IsEnabled());
}

TEST(ShuffleManager, TryShuffleWithoutAManagerIsFalse) {
    // Y occurs three times here and the cells touch, so neither ground for refusal in the test
    // above applies: the false answer comes from the missing manager.
    test::PlayBoard play({"YRY", "GYB"}, {.refill = ""});
    engine::Destroy(play.Shuffles());
    play.Step();
    EXPECT_FALSE(board::ShuffleManager::TryShuffle(play.GetGrid()));
}

}  // namespace
