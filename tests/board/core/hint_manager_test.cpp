/*
 * Checks what HintManager does with a board left alone: it shines a hint when one is due, shuffles
 * a stuck board, or ends the level when the moves run out or no shuffle can help. PlayBoard steps
 * the frames that drive it, and one frame in twenty is skipped. Movement counted by FallManager
 * holds back the loss, so tests watch that count or raise it themselves. Ends records which dialog
 * was asked for, and fixed random seeds make the random picks repeatable.
 */
#include "board/core/hint_manager.h"

#include "board/core/board_sprites.h"
#include "board/core/fall_manager.h"
#include "board/core/goal.h"
#include "board/core/grid.h"
#include "board/core/hint_marker_sprites.h"
#include "board/core/level.h"
#include "board/core/match_group.h"
#include "board/core/shared_shiny_hint_animation.h"
#include "board/core/solid_color_item.h"
#include "board/core/sprite_slot.h"
#include "board/core/tap_gates.h"
#include "board/core/tap_listener.h"
#include "board/panel/top_panel_prefab.h"
#include "board/panel/velmora_top_panel.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/time/time.h"
#include "engine/util/random.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/board/play_board.h"
#include "fixtures/board/upward_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using board::HintManager;
using Rows = std::vector<std::string>;

constexpr int kFramesPerSecond = 60;
// The throttle skips one frame in twenty, so a due check may wait one frame more.
constexpr int kLatestFramesAfterDue = 3;

// Records how the level ends.
struct Ends {
    int offers = 0;
    int lostDialogs = 0;
};

// The callbacks hold a reference to ends, which must outlive the stepping, so the tests declare it
// before the board. Offers and lost dialogs are counted apart because running out of moves leads
// to the first and a board beyond shuffling to the second.
void RecordEnds(Ends& ends) {
    test::ScriptedLevelFlow& flow = test::InstallScriptedLevelFlow();
    flow.showExtraMovesOffer = [&ends](board::Level&, int, int) { ++ends.offers; };
    flow.showLostDialog = [&ends](board::Level&) { ++ends.lostDialogs; };
}

// Steps until a shine shows (at most `seconds`); the game time it first showed, or -1.
double StepUntilHint(test::PlayBoard& play, double seconds) {
    // The limit is in game time, which Step moves on. A hint already on show would be reported
    // after the first step, so the old shine has to be over before the call.
    const double until = engine::Time::Now() + seconds;
    while (engine::Time::Now() < until) {
        play.Step();
        if (play.Hints().ActiveHintCount() > 0) return engine::Time::Now();
    }
    return -1.0;
}

TEST(HintManager, FirstHintAfterSevenSecondsThenFiveAfterAHintOrATap) {
    engine::SeedRandom(7);
    test::PlayBoard play({"RRBYG", "GYBRY", "BGRGB"}, {.refill = "PO"});
    const double frame = 1.0 / kFramesPerSecond;

    const double first = StepUntilHint(play, 10.0);
    EXPECT_GT(first, 7.0);
    // Three frames at 60 a second are 0.05 s, so the first hint has to come after 7 s and no later
    // than 7.05 s.
    EXPECT_LE(first, 7.0 + kLatestFramesAfterDue * frame);

    // The shine fades on its own; the next hint comes 5 s after the last one.
    const double hintShown = play.Hints().LastTimeHintDisplayed();
    while (play.Hints().ActiveHintCount() > 0)
        play.Step();
    const double second = StepUntilHint(play, 10.0);
    // The five seconds run from the moment the last hint showed, not from the end of its shine;
    // hintShown was read while that shine was still on.
    EXPECT_GT(second, hintShown + 5.0);
    EXPECT_LE(second, hintShown + 5.0 + kLatestFramesAfterDue * frame);

    // A tap stops the shine; the board's falls restart the idle time until they settle.
    play.TapAt(0, 2);
    EXPECT_EQ(play.Hints().ActiveHintCount(), 0);
    play.Settle();
    // Read after Settle because the falls keep moving this time forward. A value taken right after
    // the tap would be too early, and the upper bound below could fail.
    const double lastChange = play.Hints().LastTimeHintDisplayed();
    const double third = StepUntilHint(play, 10.0);
    EXPECT_GT(third, lastChange + 5.0);
    EXPECT_LE(third, lastChange + 5.0 + kLatestFramesAfterDue * frame);
}

// A tutorial that lets every tap through.
class OpenTutorial final : public board::TapTutorialGate {
public:
    bool CanClick(board::Cell* /*cell*/) override { return true; }
    void Next(board::Cell* /*cell*/, bool /*forced*/) override {}
};

TEST(HintManager, ARunningTutorialHoldsHintsAndTheStuckCheck) {
    test::PlayBoard play({"RGB", "GBR"}, {.refill = ""});
    engine::GameObject& tutorialObject = engine::CreateGameObject("Tutorial");
    play.Taps().RegisterTutorial(&tutorialObject.AddComponent<OpenTutorial>());
    // Ten seconds is well past the 7 s of a first hint and the few frames a stuck board needs to
    // start shuffling, so the stillness comes from the tutorial.
    play.Step(10 * kFramesPerSecond);
    EXPECT_FALSE(board::FallManager::AreThereMechanicAnimations());
    EXPECT_EQ(play.Hints().ActiveHintCount(), 0);

    // Once it ends the stuck board is shuffled.
    play.Taps().RegisterTutorial(nullptr);
    // Room for two evaluated frames even if one of the three is throttled.
    play.Step(3);
    EXPECT_TRUE(board::FallManager::AreThereMechanicAnimations());
}

TEST(HintManager, AnAllSinglesBoardShufflesExactlyOnce) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        engine::SeedRandom(seed);
        Ends ends;
        test::PlayBoard play({"RGB", "GBR", "BRG"}, {.refill = ""});
        RecordEnds(ends);
        const Rows before = play.Rows();
        int shuffles = 0;
        bool moving = false;
        for (int i = 0; i < 6 * kFramesPerSecond; ++i) {
            play.Step();
            const bool now = board::FallManager::AreThereMechanicAnimations();
            // Counts starts of movement and not frames: a shuffle that runs for many frames adds
            // one, and a second shuffle after a pause would make it 2.
            if (now && !moving) ++shuffles;
            moving = now;
        }
        EXPECT_EQ(shuffles, 1);
        EXPECT_EQ(test::SortedTokens(play.Rows()), test::SortedTokens(before));
        EXPECT_NE(play.Rows(), before);
        EXPECT_EQ(ends.offers + ends.lostDialogs, 0);
        EXPECT_TRUE(play.Hints().IsEnabled());
        EXPECT_TRUE(test::CountersAtRest(play.GetLevel(), play.GetGrid()));
    }
}

TEST(HintManager, AStuckBoardThatCannotShuffleLosesWithoutAnOffer) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
    };
    // The first board has six colours once each, so no order makes a pair. The second has two
    // reds, but the cells that can trade places, (0,1), (2,1) and (1,0), share no side.
    const Case cases[] = {
        {"no colour twice", {"RGB", "YPO"}},
        {"no two shuffle cells touch", {"RXR", "XGX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ends ends;
        test::PlayBoard play(c.rows, {.refill = ""});
        RecordEnds(ends);
        const Rows before = play.Rows();
        play.Step(3 * kFramesPerSecond);
        EXPECT_EQ(ends.lostDialogs, 1);
        EXPECT_EQ(ends.offers, 0);
        EXPECT_EQ(play.Rows(), before);
        EXPECT_FALSE(play.Hints().IsEnabled());
    }
}

TEST(HintManager, ABoardWhoseOnlyMoveIsASpecialItemIsNotStuck) {
    Ends ends;
    test::PlayBoard play({"RGB", "GKR", "BRG"}, {.refill = ""});
    RecordEnds(ends);
    const Rows before = play.Rows();
    // Long enough for a stuck board to be dealt with, as the tests above show, and too short for
    // the first hint at 7 s.
    play.Step(3 * kFramesPerSecond);
    EXPECT_EQ(play.Rows(), before);
    EXPECT_FALSE(board::FallManager::AreThereMechanicAnimations());
    EXPECT_EQ(ends.offers + ends.lostDialogs, 0);
    EXPECT_TRUE(play.Hints().IsEnabled());
}

TEST(HintManager, OutOfMovesWaitsForStillnessOnTwoEvaluatedFrames) {
    Ends ends;
    test::PlayBoard play({"RRGB", "YBYG", "GYBR"}, {.moves = 1, .refill = "GB"});
    RecordEnds(ends);
    play.TapAt(0, 2);
    ASSERT_EQ(play.GetLevel().MovesLeft(), 0);

    // A collect flight still on its way holds the loss, however long it takes.
    board::FallManager::IncreaseStatAnimation();
    play.Step(3 * kFramesPerSecond);
    EXPECT_TRUE(play.Hints().IsEnabled());

    // Release it on a frame that the next two evaluations follow directly.
    while (engine::Time::FrameCount() % 20 != 5)
        play.Step();
    board::FallManager::DecreaseStatAnimation();
    play.Step();
    EXPECT_TRUE(play.Hints().IsEnabled()) << "one still frame is not enough";
    play.Step();
    EXPECT_FALSE(play.Hints().IsEnabled());

    // The offer comes a second later, once.
    play.Step(kFramesPerSecond + 2);
    EXPECT_EQ(ends.offers, 1);
    EXPECT_EQ(ends.lostDialogs, 0);
}

TEST(HintManager, EveryPooledGroupGoesBackOnEveryWayOut) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        int moves;
        // The number of connected groups in the rows, with a lone cube counting as one. RRG over
        // GBB has a red pair, two lone greens and a blue pair, so 4; six different colours give 6.
        int groups;
    };
    // Frame 0 is throttled; frames 1 and 2 take the way out each case is about.
    const Case cases[] = {
        {"hint not due", {"RRG", "GBB"}, 20, 4},
        {"out of moves: first look, then the loss", {"RRG", "GBB"}, 0, 4},
        {"stuck, no shuffle: the loss", {"RGB", "YPO"}, 20, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ends ends;
        test::PlayBoard play(c.rows, {.moves = c.moves, .refill = ""});
        RecordEnds(ends);
        {
            // Enough groups in the pool that a frame takes them all from it.
            std::vector<board::MatchGroup::Pooled> warm;
            // Holding the groups side by side forces that many distinct ones; taken and returned
            // in turn, a single group would serve for all. The end of the scope gives them back
            // before the count is read.
            for (int i = 0; i < c.groups; ++i)
                warm.push_back(board::MatchGroup::Get(nullptr));
        }
        const int pooled = board::MatchGroup::PooledCount();
        for (int frame = 0; frame < 3; ++frame) {
            play.Step();
            // A group that the frame took and kept would make this count smaller.
            EXPECT_EQ(board::MatchGroup::PooledCount(), pooled);
        }
        // Each case took its way out.
        EXPECT_EQ(play.Hints().IsEnabled(), c.moves > 0 && ends.lostDialogs == 0);
    }
}

TEST(HintManager, BigGroupsShowTheirSpecialItemMarkerUnlessOneCubeFalls) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        board::ItemType marker;  // None: the plain cube
    };
    // The groups spread over both rows: 5 + 2 = 7 reds for the bomb and 5 + 4 = 9 for the disco
    // ball. The small r is a cube in mid-fall.
    const Case cases[] = {
        {"three cubes stay plain", {"RRRGB", "GBGBG"}, board::ItemType::None},
        {"five make a rocket", {"RRRRR", "GBGBG"}, board::ItemType::Rocket},
        {"seven make a bomb", {"RRRRR", "RRGBG"}, board::ItemType::Bomb},
        {"nine make a disco ball", {"RRRRR", "RRRRG"}, board::ItemType::DiscoBall},
        {"a falling cube keeps the plain look", {"RRRRr", "GBGBG"}, board::ItemType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard play(c.rows, {.refill = ""});
        while (engine::Time::FrameCount() % 20 != 5)
            play.Step();
        auto& cube =
            dynamic_cast<board::SolidColorItem&>(*test::CellAt(play.GetGrid(), 0, 1).CurrentItem());
        const std::string_view expected =
            c.marker == board::ItemType::None
                ? board::CubeSprite(board::MatchType::Red)
                : board::HintMarkerSprite(c.marker, board::MatchType::Red);
        EXPECT_EQ(cube.CurrentSpriteRenderer()->SpritePath(), expected);
    }
}

TEST(HintManager, LevelsOneToFivePreferAGroupOfAnOpenCubeGoal) {
    // The board holds five pairs, one of them red. With an even pick, six seeds would all land on
    // red about once in 15,625 tries, so a pass shows a real preference.
    for (const std::uint32_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
        SCOPED_TRACE(seed);
        engine::SeedRandom(seed);
        test::PlayBoard play({"RRGGB", "YYPPB"}, {.refill = ""});
        board::Level& level = play.GetLevel();
        level.LevelNo = 3;
        level.Goals = {board::Goal("redcubegoal", 10)};
        // The level number and goals were changed after the board was built, so the setup runs
        // again to take them up.
        play.Hints().SceneReloadedSetups(level);
        ASSERT_EQ(play.Hints().GoalTypes(), std::vector{board::MatchType::Red});
        ASSERT_GT(StepUntilHint(play, 10.0), 0.0);
        int redShines = 0;
        for (const int x : {0, 1}) {
            const board::Item* item = test::CellAt(play.GetGrid(), x, 1).CurrentItem();
            const auto* slot =
                dynamic_cast<const board::SolidColorItem&>(*item).CurrentSpriteRenderer();
            if (slot->gameObject().GetComponent<board::SharedShinyHintAnimation>() != nullptr)
                ++redShines;
        }
        EXPECT_EQ(redShines, 2);
        // Two active hints, both found on red, leave no room for a shine on another colour.
        EXPECT_EQ(play.Hints().ActiveHintCount(), 2);
    }
}

TEST(HintManager, AGoalsCheckMarkTakesItsColourOutOfTheFavouredOnes) {
    test::PlayBoard play({"RRGGB", "YYPPB"}, {.refill = ""});
    board::Level& level = play.GetLevel();
    level.LevelNo = 3;
    level.Goals = {board::Goal("redcubegoal", 1), board::Goal("bluecubegoal", 5)};
    play.Hints().SceneReloadedSetups(level);
    ASSERT_EQ(play.Hints().GoalTypes(),
              (std::vector{board::MatchType::Red, board::MatchType::Blue}));
    board::VelmoraTopPanel& panel =
        board::CreateVelmoraTopPanel(engine::CreateGameObject("TopPanel"));
    panel.PlaceGoals(level.Goals);
    // Takes red's goal from 1 to 0. Its colour is checked after the panel has been told and has
    // run a few frames, while blue, with 5 left, has to stay.
    level.DecreaseGoal(board::ItemType::SolidColor2, true);
    panel.UpdateGoalCount(0, 0);
    play.Step(5);
    EXPECT_EQ(play.Hints().GoalTypes(), std::vector{board::MatchType::Blue});
}

TEST(HintManager, APanelClosingDuringTheWinLeavesHintsOff) {
    test::PlayBoard play({"RRG", "GBB"}, {.refill = ""});
    test::InstallScriptedLives([] {});
    board::Level& level = play.GetLevel();
    level.Goals = {board::Goal("bluecubegoal", 1)};
    level.DecreaseGoal(board::ItemType::SolidColor3);
    ASSERT_TRUE(level.LevelWon);
    EXPECT_FALSE(play.Hints().IsEnabled());
    // The settings panel opens and closes over the win.
    play.Hints().DisableHints();
    play.Hints().EnableHints();
    EXPECT_FALSE(play.Hints().IsEnabled());
    play.Step(10 * kFramesPerSecond);
    EXPECT_EQ(play.Hints().ActiveHintCount(), 0);
}

}  // namespace
