/*
 * Sends collected pieces from board cells to the goal slots of the top panel and checks what each
 * flight holds meanwhile. The fixture builds a small scene by hand, its launch helper prepares and
 * starts one piece, and the tests then step the engine frame by frame. Three counts are followed:
 * pieces pending per item type in the level, stat animations in the fall manager, and active
 * animations per panel slot. Landing, destruction, recycling and cancellation must each bring all
 * three back to zero, while the goal itself drops just for a piece that really lands in a level
 * that still runs.
 */
#include "board/collect/collect_animation.h"

#include "board/collect/collect_manager.h"
#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/fall_manager.h"
#include "board/core/goal.h"
#include "board/core/level.h"
#include "board/panel/image_library.h"
#include "board/panel/top_panel_goal_ui.h"
#include "board/panel/top_panel_prefab.h"
#include "board/panel/velmora_top_panel.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "fixtures/board/upward_slots.h"
#include "shell/pools/object_pool_extensions.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace board {
namespace {

// Long enough for the flights launched here to end. A flight that took more frames would still
// hold its counters when the tests ask whether the scene is at rest.
constexpr int kSettleFrames = 240;

// A level with goals, the top panel above a column of cells, a fall manager for the flights'
// holds and the scene's collect manager.
class CollectFlights {
public:
    explicit CollectFlights(std::vector<Goal> goals) {
        // The upward hooks and the image library are static state, so they are cleared before the
        // scene is built and again in the destructor. Otherwise one test could see what the
        // previous one left.
        BoardUpward::Clear();
        ImageLibrary::ResetSelf();
        test::InstallScriptedLives([] {});
        falls = &engine.CreateGameObject("FallManager").AddComponent<FallManager>();
        engine.CreateGameObject("CollectManager").AddComponent<CollectManager>();
        engine::GameObject& top = engine.CreateGameObject("TopPanel");
        // The panel stands at height 8, above the cells the tests place in rows 0 to 5.
        top.transform().SetPosition({0, 8, 0});
        panel = &CreateVelmoraTopPanel(top);
        // The goals must be in the level before PlaceGoals, which fills the panel's slots from
        // that same list.
        level.Goals = std::move(goals);
        level.MaximumMovesAllowed = 20;
        panel->PlaceGoals(level.Goals);
    }
    // The body runs before the members are destroyed, so the engine and its objects still exist
    // while the static state is cleared.
    ~CollectFlights() {
        BoardUpward::Clear();
        ImageLibrary::ResetSelf();
    }

    // Makes a new cell object on every call, one world unit per coordinate, so cell (3, 2) stands
    // at (3, 2, 0). Keep the result when a test needs the same cell again. The position is set
    // before it is frozen because pieces are spawned at the frozen position.
    Cell& CellAt(int x, int y) {
        engine::GameObject& object = engine.CreateGameObject("Cell");
        object.transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
        auto& cell = object.AddComponent<Cell>();
        cell.SetCoordinates(x, y);
        cell.FreezePosition();
        return cell;
    }

    // A piece leaves the cell for `type`, as the game's hooks send it.
    CollectAnimation& Launch(ItemType type, Cell& cell) {
        auto* piece = shell::ObjectPoolExtensions::Spawn<CollectAnimation>(
            CollectAnimation::Template(), cell.GetFrozenPosition());
        // The piece needs its level, type, sorting and source cell before StartAnimation. When the
        // helper returns, the pending count and the stat animation count are already raised, with
        // no frame stepped.
        piece->Prepare(level, type, DefinedSortingsExtensions::GetItemSorting(cell.Y()),
                       std::nullopt, &cell);
        piece->StartAnimation();
        return *piece;
    }

    [[nodiscard]] int Pending(ItemType type) const {
        return level.ToGoalToItemCounts[static_cast<std::size_t>(ToInt(type))];
    }
    [[nodiscard]] TopPanelGoalUI& Slot(int i) const { return *panel->GoalSlot(i); }

    // Nothing held: no piece pending or in flight, no stat animation, every slot counter at 0.
    [[nodiscard]] ::testing::AssertionResult AtRest() const {
        // Collects the name of everything still held instead of stopping at the first, so one
        // failure shows the whole state. With just slot 0 counting, the message reads "still held:
        // slot 0".
        std::string held;
        for (std::size_t i = 0; i < level.ToGoalToItemCounts.size(); ++i) {
            if (level.ToGoalToItemCounts[i] != 0) held += " pending[" + std::to_string(i) + "]";
        }
        if (falls->StatAnimationCount() != 0) held += " stat animations";
        for (int i = 0; i < kGoalSlotCount; ++i) {
            if (panel->GetActiveCollectAnimationsCount(i) != 0)
                held += " slot " + std::to_string(i);
        }
        if (held.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still held:" << held;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Engine engine;
    Level level;
    // Points to a component on one of the engine's objects, as does the panel pointer below.
    // Neither is owned here, and both are set in the constructor.
    FallManager* falls = nullptr;
    VelmoraTopPanel* panel = nullptr;
};

TEST(CollectAnimation, LandingLowersTheGoalAndGivesEveryCounterBack) {
    CollectFlights f({Goal("redcubegoal", 5), Goal("bluecubegoal", 5)});
    Cell& cell = f.CellAt(3, 2);
    CollectAnimation& piece = f.Launch(ItemType::SolidColor2, cell);
    EXPECT_EQ(f.Pending(ItemType::SolidColor2), 1);
    EXPECT_EQ(f.falls->StatAnimationCount(), 1);
    // Three frames are enough for the slot to count the piece but too few for it to land, which
    // lets the test tell the two moments apart.
    f.engine.StepFrames(3);
    EXPECT_EQ(f.Slot(0).GetActiveCollectAnimationsCount(), 1);
    EXPECT_EQ(f.level.Goals[0].Count(), 5) << "lowered only on landing";
    EXPECT_TRUE(piece.IsFlying());
    f.engine.StepFrames(kSettleFrames);
    EXPECT_EQ(f.level.Goals[0].Count(), 4);
    // The slot keeps its own number for display, so it is checked next to the goal in the level.
    EXPECT_EQ(f.Slot(0).CurrentCount(), 4);
    EXPECT_EQ(f.level.Goals[1].Count(), 5);
    EXPECT_TRUE(f.AtRest());
    // The object is switched off rather than destroyed, which is why the reference can still be
    // read here.
    EXPECT_FALSE(piece.gameObject().ActiveSelf()) << "back in its pool";
}

TEST(CollectAnimation, PiecePreparedTwiceCountsOnce) {
    CollectFlights f({Goal("redcubegoal", 5)});
    Cell& cell = f.CellAt(0, 0);
    CollectAnimation& piece = f.Launch(ItemType::SolidColor2, cell);
    // The second call comes while the first count is still held. Counting again would make both
    // numbers 2, and the single landing would then leave one of each behind.
    piece.Prepare(f.level, ItemType::SolidColor2, {}, std::nullopt, &cell);
    EXPECT_EQ(f.Pending(ItemType::SolidColor2), 1);
    EXPECT_EQ(f.falls->StatAnimationCount(), 1);
    f.engine.StepFrames(kSettleFrames);
    EXPECT_EQ(f.level.Goals[0].Count(), 4);
    EXPECT_TRUE(f.AtRest());
}

TEST(CollectAnimation, VanishedPieceChangesNoGoalAndHoldsNothing) {
    // With 0 the piece is destroyed before any frame has run, with 4 after it has set out. Both
    // must give back the counts taken at launch.
    for (const int framesBeforeGone : {0, 4}) {
        SCOPED_TRACE(framesBeforeGone == 0 ? "before its flight starts" : "on the way");
        CollectFlights f({Goal("redcubegoal", 5)});
        CollectAnimation& piece = f.Launch(ItemType::SolidColor2, f.CellAt(1, 1));
        f.engine.StepFrames(framesBeforeGone);
        engine::Destroy(piece.gameObject());
        f.engine.StepFrames(kSettleFrames);
        EXPECT_EQ(f.level.Goals[0].Count(), 5);
        EXPECT_TRUE(f.AtRest());
    }
}

TEST(CollectAnimation, RecycledOnTheWayGivesItsPendingCountBack) {
    CollectFlights f({Goal("redcubegoal", 5)});
    f.Launch(ItemType::SolidColor2, f.CellAt(1, 1));
    f.Launch(ItemType::SolidColor2, f.CellAt(2, 1));
    f.engine.StepFrames(4);
    CollectManager::Instance()->RecycleAll();
    // Checked before another frame runs, because recycling has to release the counts at once. The
    // frames after it show that no recycled piece lands late and lowers the goal.
    EXPECT_TRUE(f.AtRest());
    f.engine.StepFrames(kSettleFrames);
    EXPECT_EQ(f.level.Goals[0].Count(), 5);
    EXPECT_TRUE(f.AtRest());
}

TEST(CollectAnimation, LandingWhileCancelledChangesNothing) {
    CollectFlights f({Goal("redcubegoal", 5)});
    f.Launch(ItemType::SolidColor2, f.CellAt(4, 0));
    f.engine.StepFrames(4);
    // The flight goes on after the level is cancelled and still gives its counters back at the
    // end. Just the lowering is left out, in the goal as well as in the slot's number.
    f.level.Cancelled = true;
    f.engine.StepFrames(kSettleFrames);
    EXPECT_EQ(f.level.Goals[0].Count(), 5);
    EXPECT_EQ(f.Slot(0).CurrentCount(), 5);
    EXPECT_TRUE(f.AtRest());
}

TEST(CollectAnimation, ThreeCubesOfAColumnDropToOneHeightAndReachTheCurveInTurn) {
    CollectFlights f({Goal("redcubegoal", 9)});
    std::array<CollectAnimation*, 3> pieces{};
    for (int row = 0; row < 3; ++row)
        pieces[static_cast<std::size_t>(row)] =
            &f.Launch(ItemType::SolidColor2, f.CellAt(2, row + 3));
    f.engine.StepFrames(1);  // the batch gets its delays at the end of the frame
    const int ui = DefinedSortingsExtensions::UiLayerId();
    // One record per piece, filled in the first frame it is seen on the curve. A curveFrame of -1
    // means it has not got there yet.
    struct Seen {
        int curveFrame = -1;
        float yDelay = 0;
        float xDelay = 0;
        float middleY = 0;
    };
    std::array<Seen, 3> seen{};
    for (int frame = 0; frame < 60; ++frame) {
        f.engine.StepFrames(1);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const engine::SpriteRenderer* renderer = pieces[i]->CollectSpriteRenderer.Get();
            // The change to the UI sorting layer marks the start of the curve. Pieces already
            // recorded are skipped, so their values stay those of that first frame.
            if (seen[i].curveFrame >= 0 || renderer->SortingLayerId() != ui) continue;
            seen[i] = {frame, pieces[i]->YDelay, pieces[i]->XDelay, pieces[i]->MiddlePoint.y};
        }
    }
    std::array<int, 3> curveFrame{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        curveFrame[i] = seen[i].curveFrame;
        // The cubes start in rows 3, 4 and 5, so they wait 0, 1 and 2. All drop to 3 - 1.8 = 1.2,
        // and the middle point lies 0.5 plus the wait below that: at 0.7, -0.3 and -1.3.
        EXPECT_FLOAT_EQ(seen[i].yDelay, static_cast<float>(i));
        EXPECT_FLOAT_EQ(seen[i].xDelay, 0.0f) << "one column starts together";
        // The drop's end, read back from the middle point placed under it.
        EXPECT_NEAR(seen[i].middleY + seen[i].yDelay + 0.5f, 3.0f - 1.8f, 1e-4f);
    }
    // Rules out the -1 of a piece that never reached the curve. The two strict comparisons below
    // then cover the other pieces as well.
    EXPECT_GE(curveFrame[0], 0);
    EXPECT_LT(curveFrame[0], curveFrame[1]);
    EXPECT_LT(curveFrame[1], curveFrame[2]);
    f.engine.StepFrames(kSettleFrames);
    EXPECT_EQ(f.level.Goals[0].Count(), 6);
    EXPECT_TRUE(f.AtRest());
}

TEST(CollectAnimation, TypeWithoutAGoalAimsAtTheFirstSlot) {
    CollectFlights f({Goal("redcubegoal", 5), Goal("bluecubegoal", 5)});
    CollectAnimation& blue = f.Launch(ItemType::SolidColor3, f.CellAt(0, 0));
    CollectAnimation& bubble = f.Launch(ItemType::Bubble, f.CellAt(1, 0));
    EXPECT_EQ(blue.TopPanelGoalId, 1);
    // No goal asks for bubbles, so the id falls back to 0, the same value the first goal has. The
    // piece flies there, yet landing must leave that goal at 5.
    EXPECT_EQ(bubble.TopPanelGoalId, 0);
    f.engine.StepFrames(kSettleFrames);
    EXPECT_EQ(f.level.Goals[0].Count(), 5);
    EXPECT_EQ(f.level.Goals[1].Count(), 4);
    EXPECT_TRUE(f.AtRest());
}

TEST(CollectAnimation, TwoGoalsOfOneTypeKeepBothSlotCountersAtOrAboveZero) {
    CollectFlights f({Goal("redcubegoal", 5), Goal("redcubegoal", 3)});
    f.Launch(ItemType::SolidColor2, f.CellAt(0, 0));
    f.engine.StepFrames(3);
    // One piece is counted on both slots that show its type. Landing has to take one from each
    // counter and lower both goals, 5 to 4 and 3 to 2.
    EXPECT_EQ(f.Slot(0).GetActiveCollectAnimationsCount(), 1);
    EXPECT_EQ(f.Slot(1).GetActiveCollectAnimationsCount(), 1);
    f.engine.StepFrames(kSettleFrames);
    EXPECT_EQ(f.level.Goals[0].Count(), 4);
    EXPECT_EQ(f.level.Goals[1].Count(), 2);
    EXPECT_TRUE(f.AtRest());
}

}  // namespace
}  // namespace board
