/*
 * Checks how a hit fish throws bubbles on a small board written as text, from the hit through the
 * flight to the landing. A throw reserves its target and counts in the BubbleController at once,
 * but the cell holds its bubble only when the flight ends, so tests read the two counts
 * separately. The controller is one shared instance, so the fixture resets it before and after
 * each test. Rows are listed top first while y counts from the bottom: the F in {"---", "F--"}
 * stands at (0, 0). The last test uses no board and checks a flight's curve and duration as
 * numbers.
 */
#include "board/core/bubble_controller.h"
#include "board/core/cell.h"
#include "board/core/goal.h"
#include "board/core/grid.h"
#include "board/core/item_factory.h"
#include "board/core/level.h"
#include "board/kinds/item_type.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/util/random.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/items/kind_legend.h"
#include "items/fish/bubble_animation.h"
#include "items/fish/fish_item.h"
#include "items/kinds/item_kinds.h"
#include "items/specials/special_board.h"
#include "shell/pools/object_pool_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace items {
namespace {

using board::ItemType;

// A whole flight: wind-up, the longest movement and the landing pop.
constexpr int kFlightFrames = 90;

class Fish : public ::testing::Test {
protected:
    void SetUp() override {
        board::BubbleController::Reset();
        RegisterAllItemKinds();
        // A fixed seed makes the random choice of landing cells repeat from run to run.
        engine::SeedRandom(3);
    }
    void TearDown() override {
        board::ItemFactory::ResetKinds();
        board::BubbleController::Reset();
    }
};

// The cell must hold a fish: the cast gives null for anything else, and the result is dereferenced
// without a check.
FishItem& FishAt(test::PlayBoard& board, int x, int y) {
    return *dynamic_cast<FishItem*>(test::CellAt(board.GetGrid(), x, y).CurrentItem());
}

// Counts landed bubbles by looking at the cells. A bubble still in flight is missing here though
// BubbleCount() already includes it.
int BubblesOnBoard(const board::Grid& grid) {
    int count = 0;
    for (const board::Cell* cell : grid.WalkOnExistings()) {
        if (cell->HasBubble()) ++count;
    }
    return count;
}

// Explodes the cell directly, without a tap, so a test can hit a fish that has no matching cubes
// beside it.
void Hit(test::PlayBoard& board, int x, int y) {
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), x, y), nullptr);
}

TEST_F(Fish, EachHitThrowsABubbleThatLandsOnAFreeCellAndCountsAtOnce) {
    test::KindBoard board({"----", "FRR-", "----"}, {.refill = "", .hints = false});
    board::Level& level = board->GetLevel();
    level.Goals = {board::Goal("bubblegoal", 3)};
    // The tap is on the red pair at (1, 1) and (2, 1); the fish at (0, 1) is hit because it stands
    // beside the blast.
    board->GetGrid().UserPerfomedTouchOnCell(&test::CellAt(board->GetGrid(), 1, 1));
    board->Step(2);
    // Reserved on the throw: the goal's count of bubbles still to place drops before it lands.
    EXPECT_EQ(board::BubbleController::Instance().BubbleCount(), 1);
    // One of the three bubbles is reserved, so 3 - 1 = 2 are left to place, although no cell shows
    // a bubble yet.
    EXPECT_EQ(level.LeftBubbleCount(), 2);
    EXPECT_EQ(BubblesOnBoard(board->GetGrid()), 0);
    board->Step(kFlightFrames);
    EXPECT_EQ(BubblesOnBoard(board->GetGrid()), 1);
    EXPECT_FALSE(test::CellAt(board->GetGrid(), 0, 1).HasBubble());
    EXPECT_FALSE(FishAt(*board, 0, 1).IsPlayingAnimation());
    EXPECT_TRUE(test::CountersAtRest(level, board->GetGrid()));
}

// A landed flight goes back to the pool, and the next throw flies the same copy.
TEST_F(Fish, ABubbleFlightIsPooledAndFliesAgain) {
    test::KindBoard board({"----", "FRR-", "----"}, {.refill = "", .hints = false});
    // With a single copy in the pool, the second throw has to reuse the object that flew the
    // first.
    shell::ObjectPoolExtensions::CreatePool(BubbleAnimationItem(), 1);
    board->GetLevel().Goals = {board::Goal("bubblegoal", 3)};
    const std::vector<engine::GameObject*> spare =
        shell::ObjectPoolExtensions::GetPooled(BubbleAnimationItem());
    ASSERT_EQ(spare.size(), 1u);
    // A handle can be asked whether its object still exists, so a copy that was destroyed instead
    // of pooled shows up as null.
    const engine::Handle<engine::GameObject> copy(*spare.front());
    for (int hit = 1; hit <= 2; ++hit) {
        SCOPED_TRACE(testing::Message() << "throw " << hit);
        board->Step();
        Hit(*board, 0, 1);
        board->Step(2);
        EXPECT_EQ(shell::ObjectPoolExtensions::CountSpawned(BubbleAnimationItem()), 1);
        EXPECT_TRUE(copy.Get() != nullptr && copy.Get()->ActiveSelf());
        board->Step(kFlightFrames);
        // Bubbles stay where they land, so the board holds one after the first throw and two after
        // the second.
        EXPECT_EQ(BubblesOnBoard(board->GetGrid()), hit);
        EXPECT_EQ(shell::ObjectPoolExtensions::CountPooled(BubbleAnimationItem()), 1);
        EXPECT_TRUE(copy.Get() != nullptr && !copy.Get()->ActiveSelf());
    }
}

TEST_F(Fish, ItsOwnPuffPlaysAsTheBubbleLeavesAndTurnsRoundWithTheFish) {
    test::KindBoard board({"----", "F---", "----"}, {.refill = "", .hints = false});
    board->GetLevel().Goals = {board::Goal("bubblegoal", 3)};
    FishItem& fish = FishAt(*board, 0, 1);
    ASSERT_NE(fish.ThrowParticle.Get(), nullptr);
    engine::ParticleSystem& puff = *fish.ThrowParticle.Get();
    EXPECT_FLOAT_EQ(puff.transform().LocalRotation(), 0.0f);
    board->Step();
    Hit(*board, 0, 1);
    board->Step(2);
    EXPECT_FALSE(puff.IsPlaying()) << "not before the throw";
    // The division is cut down to whole frames, so one more is added to be sure of passing the
    // moment of the throw.
    board->Step(static_cast<int>(BubbleAnimation::kThrowAt / test::kFrameSeconds) + 1);
    EXPECT_TRUE(puff.IsPlaying());
    // Lets the flight finish before the fish is turned by hand.
    board->Step(kFlightFrames);
    fish.SetDirection(1);
    EXPECT_FLOAT_EQ(puff.transform().LocalRotation(), 180.0f);
    fish.SetDirection(0);
    EXPECT_FLOAT_EQ(puff.transform().LocalRotation(), 0.0f);
}

TEST_F(Fish, NothingIsThrownOnceTheGoalHasEveryBubbleItNeeds) {
    test::KindBoard board({"---", "F--"}, {.refill = "", .hints = false});
    board->GetLevel().Goals = {board::Goal("bubblegoal", 2)};
    test::CellAt(board->GetGrid(), 2, 1).AddBubble(false);
    // Passing true only reserves the cell: it is counted but shows no bubble. With the landed one
    // at (2, 1) the count is 2, which meets the goal of 2, so the hit below must throw nothing and
    // the cells still show 1.
    test::CellAt(board->GetGrid(), 1, 1).AddBubble(true);
    Hit(*board, 0, 0);
    board->Step(kFlightFrames);
    EXPECT_EQ(board::BubbleController::Instance().BubbleCount(), 2);
    EXPECT_EQ(BubblesOnBoard(board->GetGrid()), 1);
}

// The two fish leave exactly two free cells, columns 1 and 2. Both hits come before any step, so
// the second throw has to respect the first one's reservation or both bubbles would end in one
// cell.
TEST_F(Fish, TwoFishHitInOneFrameThrowToTwoCellsAndTheLastNeededThrowPutsAllToSleep) {
    test::KindBoard board({"F--f"}, {.refill = "", .hints = false});
    board->GetLevel().Goals = {board::Goal("bubblegoal", 2)};
    Hit(*board, 0, 0);
    Hit(*board, 3, 0);
    board->Step(kFlightFrames);
    EXPECT_TRUE(test::CellAt(board->GetGrid(), 1, 0).HasBubble());
    EXPECT_TRUE(test::CellAt(board->GetGrid(), 2, 0).HasBubble());
    EXPECT_TRUE(FishAt(*board, 0, 0).IsSleeping());
    EXPECT_TRUE(FishAt(*board, 3, 0).IsSleeping());
}

TEST_F(Fish, BubblesNeverLandOnFishOrJelliesTakeThemAndAFullBoardGivesNoCell) {
    test::KindBoard board({"FL-"}, {.refill = "", .hints = false});
    board::BubbleController& controller = board::BubbleController::Instance();
    // The jelly's cell may take a bubble; the fish's never.
    std::set<int> columns;
    // The loop places no bubble itself, so it ends only if GetRandomCell stops offering a cell it
    // has already given out. Once columns 1 and 2 are used up the answer has to be null.
    for (board::Cell* cell = controller.GetRandomCell(board->GetGrid()); cell != nullptr;
         cell = controller.GetRandomCell(board->GetGrid())) {
        columns.insert(cell->X());
    }
    EXPECT_EQ(columns, (std::set<int>{1, 2}));
}

TEST_F(Fish, AFlightThatCannotStartLandsItsBubbleAtOnceSoTheGoalCanStillBeMet) {
    test::KindBoard board({"F-R"}, {.refill = "", .hints = false});
    board::Level& level = board->GetLevel();
    level.Goals = {board::Goal("bubblegoal", 1)};
    board::Cell& from = test::CellAt(board->GetGrid(), 0, 0);
    board::Cell& target = test::CellAt(board->GetGrid(), 2, 0);
    // ThrowBubble is called directly here, so the test makes the reservation that it expects to
    // see turned into a bubble.
    target.AddBubble(true);
    bool thrown = false;
    // False means no flight started, yet the callback still runs and the bubble is already on the
    // target when the call returns, with no step in between.
    EXPECT_FALSE(ThrowBubble(from, target, 0, nullptr, [&thrown] { thrown = true; }));
    EXPECT_TRUE(thrown);
    EXPECT_FALSE(target.ReservedForBubble());
    ASSERT_TRUE(target.HasBubble());
    // Hitting the landed bubble takes the goal from 1 to 0, which wins the level.
    Hit(*board, 2, 0);
    board->Step(kFlightFrames);
    EXPECT_EQ(level.Goals[0].Count(), 0);
    EXPECT_TRUE(level.LevelWon);
}

TEST_F(Fish, AFishOrBoardThatGoesMidFlightLeavesNoFlightBehind) {
    {
        test::KindBoard board({"F---"}, {.refill = "", .hints = false});
        board->GetLevel().Goals = {board::Goal("bubblegoal", 3)};
        Hit(*board, 0, 0);
        board->Step(5);
        ASSERT_TRUE(FishAt(*board, 0, 0).IsPlayingAnimation());
        // Five frames in, the fish is removed while its throw is still playing; its entry among
        // the generators must go with it.
        FishAt(*board, 0, 0).RemoveSelf();
        board->Step(kFlightFrames);
        // The bubble still lands: it was counted when it was thrown.
        EXPECT_EQ(BubblesOnBoard(board->GetGrid()), 1);
        EXPECT_EQ(board::BubbleController::Instance().GeneratorCount(), 0u);
    }
    {
        test::KindBoard board({"F---"}, {.refill = "", .hints = false});
        board->GetLevel().Goals = {board::Goal("bubblegoal", 3)};
        Hit(*board, 0, 0);
        // The block ends here with the flight unfinished, so the board is destroyed around it.
        board->Step(8);
    }
    // Under the sanitizers a flight or fish outliving its board would be read here.
    test::KindBoard next({"F-"}, {.refill = "", .hints = false});
    next->Step(kFlightFrames);
    EXPECT_EQ(BubblesOnBoard(next->GetGrid()), 0);
}

// One flight and what is expected of it. Direction 0 faces right and 1 faces left, and start is
// where the bubble leaves, 0.6 to that side of the fish.
struct PathCase {
    const char* name;
    engine::Vec3 from;
    engine::Vec3 to;
    int direction;
    float seconds;
    engine::Vec3 start;
};

// Half-distance is measured from the start point, not from the fish: to x = 8.6 from a start at
// 0.6 is 8, so 4. The expected times fit a quarter second per unit of it, held between 0.3 and
// 0.8: 1.5 gives 0.375 and 2 gives 0.5, while 4 would give 1.0 and is cut to 0.8, and 0.5 would
// give 0.125 and is raised to 0.3.
TEST(BubblePath, LeavesBesideTheFishAndTakesLongerTheFartherItGoes) {
    const PathCase cases[] = {
        {"half-distance 4: the longest flight", {0, 0}, {8.6f, 0}, 0, 0.8f, {0.6f, 0}},
        {"half-distance 0.5: the shortest", {0, 0}, {1.6f, 0}, 0, 0.3f, {0.6f, 0}},
        {"facing left it leaves from the left", {5, 2}, {1.4f, 2}, 1, 0.375f, {4.4f, 2}},
        {"half-distance 2: in between", {0, 0}, {0.6f, 4}, 0, 0.5f, {0.6f, 0}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BubblePath path = MakeBubblePath(c.from, c.to, c.direction);
        EXPECT_NEAR(path.seconds, c.seconds, 1e-4f);
        EXPECT_NEAR(path.start.x, c.start.x, 1e-4f);
        EXPECT_NEAR(path.start.y, c.start.y, 1e-4f);
        // Whatever the bend, the curve has to end exactly on the target cell.
        const engine::Vec3 end = path.At(1.0f);
        EXPECT_NEAR(end.x, c.to.x, 1e-4f);
        EXPECT_NEAR(end.y, c.to.y, 1e-4f);
    }
    // Upwards, a right-facing fish's bubble bends to the right of its straight line, a left-facing
    // one's to the left.
    EXPECT_GT(MakeBubblePath({0, 0}, {0.6f, 4}, 0).control.x, 0.6f);
    // Start and target share x = -0.6, so the straight line is vertical and a smaller control x
    // can only be a bend to the left.
    EXPECT_LT(MakeBubblePath({0, 0}, {-0.6f, 4}, 1).control.x, -0.6f);
}

}  // namespace
}  // namespace items
