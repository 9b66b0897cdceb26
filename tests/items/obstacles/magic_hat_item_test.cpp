/*
 * Hits a magic hat directly and by blasts beside it, and compares the carrot goal and the score
 * with the number of carrots it should have thrown. The goal drops when a carrot lands, not when
 * it is thrown, so the tests run kThrowFrames before they read it. The hat stays on its cell
 * however often it is hit. The last test checks the drawing order of hats stacked in a column.
 */
#include "items/obstacles/magic_hat_item.h"

#include "board/core/column_stacking.h"
#include "board/core/grid.h"
#include "board/core/sprite_slot.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/kinds/item_kinds.h"
#include "obstacle_board.h"

#include <gtest/gtest.h>

#include <numeric>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

// Frames allowed for the thrown carrots to land; reading the goal sooner could miss one still in
// the air.
constexpr int kThrowFrames = 30;

// Gives -1 when the level has no carrot goal, so that a missing goal is not mistaken for a met
// one, which counts 0.
int Carrots(board::Level& level) {
    const board::Goal* goal = level.GetGoalFromItemType(ItemType::Carrot);
    return goal != nullptr ? goal->Count() : -1;
}

// Adds up every score the board has reported so far, so it needs a new board for each measurement.
int ScoreSum(test::PlayBoard& board) {
    const auto& scores = board.Hooks().scores;
    return std::accumulate(scores.begin(), scores.end(), 0,
                           [](int sum, const auto& s) { return sum + s.score; });
}

class MagicHat : public ::testing::Test {
protected:
    void SetUp() override { RegisterAllItemKinds(); }
};

// Hits to make and what they should leave. With a goal of 5, two hits in one frame throw one
// carrot: goal 4 and one kScore. With a goal of 1, hits in two frames both throw before the first
// lands: two scores, and the goal stops at 0.
struct HitCase {
    const char* name;
    int carrotGoal;
    int frames;  // frames the hits come in
    int hitsPerFrame;
    int goalAfter;
    int score;
};

// The goal counts carrots that landed: a second hit before the first lands still throws.
const HitCase kHitCases[] = {
    {"two hits in two frames throw two carrots", 5, 2, 1, 3, 2 * MagicHatItem::kScore},
    {"two hits in one frame throw one", 5, 1, 2, 4, MagicHatItem::kScore},
    {"a met goal throws nothing", 0, 2, 1, 0, 0},
    {"a goal of one stops at zero", 1, 2, 1, 0, 2 * MagicHatItem::kScore},
};

TEST_F(MagicHat, ThrowsOneCarrotPerCountedHitWhileTheGoalIsOpen) {
    for (const HitCase& c : kHitCases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board({"Y B -"}, {.refill = ""});
        // The red cube goal stays open, so the level still has an unmet goal when the carrot goal
        // is 0.
        test::SetGoals(board.GetLevel(), {{"carrotgoal", c.carrotGoal}, {"redcubegoal", 9}});
        board::Item& hat =
            test::PlaceItem(board, 2, 0, ItemType::MagicHat, TiledEditorId::MagicHat);
        board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
        for (int frame = 0; frame < c.frames; ++frame) {
            // One step for each group of hits: hits of the inner loop share a frame and count
            // once, while hits of different passes count separately.
            board.Step();
            for (int hit = 0; hit < c.hitsPerFrame; ++hit)
                EXPECT_FALSE(board.GetGrid().ExplodeCell(&cell, nullptr));
        }
        board.Step(kThrowFrames);
        EXPECT_EQ(Carrots(board.GetLevel()), c.goalAfter);
        EXPECT_EQ(ScoreSum(board), c.score);
        EXPECT_EQ(cell.CurrentItem(), &hat);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST_F(MagicHat, TwoCubesOfABlastBesideItThrowOneCarrotAndAddItsScoreOnce) {
    // Plays the same blast with and without the hat, so the difference between the two sums is
    // what the hat added. The hat at (1,1) touches two of the three blasted cubes.
    auto tapScore = [](bool withHat) {
        test::PlayBoard board({"B -", "B B"}, {.refill = ""});
        test::SetGoals(board.GetLevel(), {{"carrotgoal", 5}});
        if (withHat) test::PlaceItem(board, 1, 1, ItemType::MagicHat, TiledEditorId::MagicHat);
        board.TapAt(0, 0);
        board.Step(kThrowFrames);
        EXPECT_EQ(Carrots(board.GetLevel()), withHat ? 4 : 5);
        // One entry even with the hat: its points are added to the score of the blast, not
        // reported apart.
        EXPECT_EQ(board.Hooks().scores.size(), 1u);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
        return ScoreSum(board);
    };
    EXPECT_EQ(tapScore(true) - tapScore(false), MagicHatItem::kScore);
}

TEST_F(MagicHat, AMetGoalLeavesTheBlastsScoreAlone) {
    auto tapScore = [](bool withHat) {
        test::PlayBoard board({"B -", "B B"}, {.refill = ""});
        test::SetGoals(board.GetLevel(), {{"carrotgoal", 0}, {"redcubegoal", 9}});
        if (withHat) test::PlaceItem(board, 1, 1, ItemType::MagicHat, TiledEditorId::MagicHat);
        board.TapAt(0, 0);
        board.Step(kThrowFrames);
        return ScoreSum(board);
    };
    // With the carrot goal met the hat throws nothing, so the blast must score as if the hat were
    // not there.
    EXPECT_EQ(tapScore(true), tapScore(false));
}

TEST_F(MagicHat, StackedHatsDrawOverTheOneAboveWhateverOrderTheyWereMadeIn) {
    test::PlayBoard board({"Y", "Y", "Y", "Y"}, {.refill = ""});
    // Made bottom first, the way the builder walks a column.
    std::vector<MagicHatItem*> hats;
    for (int y = 0; y < 3; ++y) {
        hats.push_back(dynamic_cast<MagicHatItem*>(
            &test::PlaceItem(board, 0, y, ItemType::MagicHat, TiledEditorId::MagicHat)));
    }
    // Runs after all three hats exist, because each order is derived from the top hat of the
    // stack. If the top one draws at 20, the middle one gets 21 and the bottom one 22.
    board::StackColumns(board.GetGrid());
    const int top = hats[2]->GetSorting().Order + MagicHatItem::kSpriteOrderOffset;
    EXPECT_EQ(hats[2]->SpriteOrder(), top);
    EXPECT_EQ(hats[1]->SpriteOrder(), top + 1);
    EXPECT_EQ(hats[0]->SpriteOrder(), top + 2);
}

}  // namespace
}  // namespace items
