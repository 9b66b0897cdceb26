/*
 * Drives a Level through moves, goal hits, wins, losses and extra-move offers, and checks what it
 * asks of the scene. The scripted flow, lives, display and panel write into one HookRecord, while
 * the two tap listeners are real components whose block counts the tests read. Goal and move calls
 * take effect at once, but wins and offers run as timed routines, so a test steps the engine
 * before it looks for their result.
 */
#include "board/core/level.h"

#include "board/core/booster_tap_listener.h"
#include "board/core/fall_manager.h"
#include "board/core/tap_listener.h"
#include "board/levelfile/move_limit.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "fixtures/board/upward_slots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace board {
namespace {

// Records what the level asks of the scene.
struct HookRecord {
    int livesGiven = 0;
    std::vector<bool> ends;
    std::vector<std::string> movesTexts;
    std::vector<std::pair<int, int>> offers;  // dialog, offer index
    bool bottomPanel = true;
};

// Keeps one mechanic animation running on the frames (counted from `start`) an effect is busy:
// all but frame 10 before frame 70.
class BusyByFrame final : public engine::Component {
public:
    explicit BusyByFrame(std::int64_t start) : _start(start) {}

    void Update() override {
        const std::int64_t frame = engine::Time::FrameCount() - _start;
        const bool busy = frame < 10 || (frame > 10 && frame < 70);
        // The counter is static, so it changes only when busy flips: up on the first frame, down
        // at 10, up at 11 and down at 70. Raising it on each busy frame would leave holds behind.
        if (busy && !_holding) FallManager::IncreaseMechanicAnimation();
        if (!busy && _holding) FallManager::DecreaseMechanicAnimation();
        _holding = busy;
    }

private:
    std::int64_t _start;
    bool _holding = false;
};

class LevelTest : public ::testing::Test {
protected:
    // The scene parts the level reaches: both tap listeners, the heads-up display and the
    // bottom panel.
    class Hud final : public BoardHud {
    public:
        explicit Hud(HookRecord& record) : _record(record) {}
        void ShowMovesText(const std::string& text) override { _record.movesTexts.push_back(text); }
        void ShowGoalCount(int /*slot*/, int /*count*/) override {}
        void IncreaseGoalInFlight(int /*slot*/) override {}
        void PlayGoalHit(int /*slot*/) override {}

    private:
        HookRecord& _record;
    };
    class BottomPanel final : public BoardBottomPanel {
    public:
        explicit BottomPanel(HookRecord& record) : _record(record) {}
        void SetBottomPanelEnabled(bool enabled) override { _record.bottomPanel = enabled; }

    private:
        HookRecord& _record;
    };

    void SetUp() override {
        BoardUpward::Clear();
        engine::GameObject& listeners = engine::CreateGameObject("Listeners");
        _taps = listeners.AddComponent<TapListener>();
        _boosterTaps = listeners.AddComponent<BoosterTapListener>();
        flow = &test::InstallScriptedLevelFlow();
        flow->levelEnded = [this](bool won) { record.ends.push_back(won); };
        test::InstallScriptedLives([this] { ++record.livesGiven; });
        BoardUpward::Install<BoardHud>(std::make_unique<Hud>(record));
        BoardUpward::Install<BoardBottomPanel>(std::make_unique<BottomPanel>(record));
    }
    // The installed display and panel hold references to record, so they are dropped while the
    // fixture's members still exist.
    void TearDown() override { BoardUpward::Clear(); }

    [[nodiscard]] int TapBlocks() const { return _taps->BlockRequests(); }
    [[nodiscard]] int BoosterBlocks() const { return _boosterTaps->BlockRequests(); }

    // Runs whole frames of 1/60 s. The two extra frames make up for the truncation in the cast:
    // 0.6 s gives 36 + 2 = 38 frames.
    void StepSeconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f) + 2;
        engine.StepFrames(frames, 1.0f / 60.0f);
    }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the record
    // and the handles below.
    engine::Engine engine;
    HookRecord record;
    test::ScriptedLevelFlow* flow = nullptr;
    engine::Handle<TapListener> _taps;
    engine::Handle<BoosterTapListener> _boosterTaps;
};

// Levels 248 and 250 turn the same 30 into 25, which shows that 249 is excluded by itself and is
// not the edge of a range.
TEST_F(LevelTest, MoveLimitKeepsTheFileCountOnlyForExcludedLevels) {
    EXPECT_EQ(MaximumMovesAllowedFor(249, 30), 30);
    EXPECT_EQ(MaximumMovesAllowedFor(250, 30), 25);
    EXPECT_EQ(MaximumMovesAllowedFor(248, 30), 25);
}

TEST_F(LevelTest, TheMoveThatUsesTheLastOneBlocksTapsOnce) {
    Level level;
    level.MaximumMovesAllowed = 2;
    level.IncreaseMoveCount();
    EXPECT_EQ(TapBlocks(), 0);
    EXPECT_EQ(level.MovesLeft(), 1);
    level.IncreaseMoveCount();
    EXPECT_EQ(level.MovesLeft(), 0);
    EXPECT_EQ(TapBlocks(), 1);
    EXPECT_FALSE(record.bottomPanel);
    EXPECT_EQ(record.movesTexts, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(level.TurnNo(), 2);
    // A limit that starts at 0 or below still blocks, once.
    Level empty;
    empty.MaximumMovesAllowed = -3;
    empty.IncreaseMoveCount();
    empty.IncreaseMoveCount();
    // One block from the first level plus one from this one, as both share the listener. The
    // second move below 0 adds no third.
    EXPECT_EQ(TapBlocks(), 2);
}

TEST_F(LevelTest, OneLandingLowersEveryGoalOfItsTypeAndWinsOnce) {
    Level level;
    level.MaximumMovesAllowed = 10;
    level.Goals = {Goal("redcubegoal", 1), Goal("redcubegoal", 2), Goal("bluecubegoal", 1)};
    level.DecreaseGoal(ItemType::SolidColor2);
    EXPECT_EQ(level.Goals[0].Count(), 0);
    EXPECT_EQ(level.Goals[1].Count(), 1);
    // The second red goal still needs one, so the type stays collectable although the first is
    // done.
    EXPECT_TRUE(level.CanBeCollected(ItemType::SolidColor2));
    level.DecreaseGoal(ItemType::SolidColor2);
    level.DecreaseGoal(ItemType::SolidColor2);  // never below 0
    EXPECT_EQ(level.Goals[1].Count(), 0);
    EXPECT_FALSE(level.LevelWon);
    level.DecreaseGoal(ItemType::SolidColor3);
    // The blue goal was the last above 0, so its landing wins at once; no move was counted, so all
    // 10 are kept in MovesLeftBeforeWin.
    EXPECT_TRUE(level.LevelWon);
    EXPECT_EQ(level.MovesLeftBeforeWin, 10);
    EXPECT_EQ(record.livesGiven, 1);
    EXPECT_EQ(TapBlocks(), 1);
    EXPECT_EQ(BoosterBlocks(), 1);
    level.DecreaseGoal(ItemType::SolidColor3);
    EXPECT_EQ(record.livesGiven, 1);

    // The win routine waits half a second, then (no dialog yet) reports the end.
    EXPECT_TRUE(record.ends.empty());
    StepSeconds(0.6f);
    EXPECT_EQ(record.ends, std::vector<bool>{true});
}

TEST_F(LevelTest, TheWinWaitsForItsBlocks) {
    Level level;
    level.Goals = {Goal("balloongoal", 1)};
    level.IncreaseBlockWin();
    level.DecreaseGoal(ItemType::Balloon);
    // 122 frames, far more than the half-second pause, so it is the block that holds the end back.
    StepSeconds(2.0f);
    EXPECT_TRUE(record.ends.empty());
    level.DecreaseBlockWin();
    level.DecreaseBlockWin();  // not below 0
    EXPECT_EQ(level.BlockWinRequests(), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(record.ends, std::vector<bool>{true});
}

TEST_F(LevelTest, TheWinWaitsForTheRefillThatFollowsAnEffectLettingGo) {
    // The effect lets go after the fall manager's update; its refill counts from the next frame.
    const std::int64_t start = engine::Time::FrameCount();
    engine::CreateGameObject("Falls").AddComponent<FallManager>();
    engine::CreateGameObject("Effect").AddComponent<BusyByFrame>(start);
    Level level;
    level.Goals = {Goal("balloongoal", 1)};
    level.DecreaseGoal(ItemType::Balloon);
    // Frame 10 is the single idle frame. Had the win taken it as settled and then paused for 30
    // frames, the end would show near frame 40, within these 60.
    engine.StepFrames(60, 1.0f / 60.0f);
    EXPECT_TRUE(record.ends.empty());
    // 62 more frames reach about frame 122; the effect lets go at 70, which leaves about 52 for
    // the refill and the pause.
    StepSeconds(1.0f);
    EXPECT_EQ(record.ends, std::vector<bool>{true});
}

TEST_F(LevelTest, ACancelledLevelChangesNoGoalAndCannotWin) {
    Level level;
    level.Goals = {Goal("redcubegoal", 1)};
    level.Cancelled = true;
    EXPECT_FALSE(level.CanBeCollected(ItemType::SolidColor2));
    level.DecreaseGoal(ItemType::SolidColor2);
    EXPECT_EQ(level.Goals[0].Count(), 1);
    EXPECT_FALSE(level.LevelWon);
}

TEST_F(LevelTest, ALevelWithoutGoalsIsNeverWonByALanding) {
    Level level;
    // With an empty goal list, a test that all goals are at 0 would hold trivially, so a level
    // without goals needs its own answer.
    level.DecreaseGoal(ItemType::SolidColor1);
    EXPECT_FALSE(level.LevelWon);
}

TEST_F(LevelTest, OutOfMovesOffersExtraMovesAfterASecondAndTheSixthReusesTheFifth) {
    Level level;
    flow->showExtraMovesOffer = [this](Level&, int dialog, int index) {
        record.offers.emplace_back(dialog, index);
    };
    for (int offer = 1; offer <= 6; ++offer) {
        level.LostLevel();
        // 32 frames are less than the one-second wait, so this round's offer must still be
        // missing; the 38 frames that follow bring the total to 70 and let it through.
        StepSeconds(0.5f);
        EXPECT_EQ(record.offers.size(), static_cast<std::size_t>(offer - 1));
        StepSeconds(0.6f);
    }
    // The dialog number stops at 5 while the offer index goes on to 6.
    EXPECT_EQ(record.offers,
              (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {5, 6}}));
    EXPECT_EQ(level.EgoDialogIndex, 6);
}

TEST_F(LevelTest, WithoutAnOfferDialogTheLossEndsTheLevel) {
    Level level;
    level.LostLevel();
    StepSeconds(1.1f);
    EXPECT_EQ(record.ends, std::vector<bool>{false});
    // Unlike the loss above, which waits a second, this one reports at once, with no frames
    // stepped in between.
    level.LostLevelWithoutExtraMoves();
    EXPECT_EQ(record.ends, (std::vector<bool>{false, false}));
}

TEST_F(LevelTest, ExtraMovesBalanceTheBlocks) {
    Level level;
    level.MaximumMovesAllowed = 1;
    level.IncreaseMoveCount();  // +1 tap block
    level.LostLevel();          // +1 on each listener
    EXPECT_EQ(TapBlocks(), 2);
    _taps->DecreaseBlockRequests();  // the offer dialog's purchase takes one away
    // Takes one block from each listener after the delay. Together with the purchase this undoes
    // both the last move's block and the loss's: taps 2 - 1 - 1 = 0, boosters 1 - 1 = 0.
    level.ContinueLevelAfterDelay(0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(TapBlocks(), 0);
    EXPECT_EQ(BoosterBlocks(), 0);
    EXPECT_EQ(level.MovesLeft(), Level::ExtraMoveCount);
    EXPECT_TRUE(record.bottomPanel);
    // The new last move blocks again.
    for (int i = 0; i < Level::ExtraMoveCount; ++i)
        level.IncreaseMoveCount();
    // Extra moves also re-arm the one-time block; without that, the level would run out a second
    // time with taps open.
    EXPECT_EQ(TapBlocks(), 1);
}

TEST_F(LevelTest, IntervalGroupsAnswerOnlyWhenTheLevelHasThem) {
    Level level;
    GroupMetaData data;
    data.Name = "group2";
    data.DropInterval = 2;
    data.Items.push_back({.Id = 1, .Ratio = 1, .Properties = {}, .unknownFields = {}});
    level.CurrentItemGroups.insert_or_assign(GroupId::Group2, ItemGroup(data));
    // Three exploded items complete one interval of 2. Group1 is asked for but isn't in the level,
    // so it is passed over.
    level.TotalExplodedItemCount = 3;
    const std::vector<GroupId> ids{GroupId::Group1, GroupId::Group2};
    EXPECT_EQ(level.GetIntervalCompletedGroups(ids), GroupId::None);
    level.HasIntervalGroups = true;
    EXPECT_EQ(level.GetIntervalCompletedGroups(ids), GroupId::Group2);
    EXPECT_EQ(level.GetIntervalCompletedGroups(ids), GroupId::None);  // used up
    EXPECT_EQ(level.GetItemByGroupId(GroupId::None), nullptr);
    EXPECT_EQ(level.GetItemByGroupId(GroupId::Group5), nullptr);
}

TEST_F(LevelTest, RefillOfAGoalTypeStopsOnceTheBoardCoversIt) {
    Level level;
    GroupMetaData data;
    data.Name = "group1";
    data.Items.push_back({.Id = 63, .Ratio = 1, .Properties = {}, .unknownFields = {}});
    data.Items.push_back({.Id = 1, .Ratio = 1, .Properties = {}, .unknownFields = {}});
    level.CurrentItemGroups.insert_or_assign(GroupId::Group1, ItemGroup(data));
    level.Goals = {Goal("balloongoal", 2), Goal("yellowcubegoal", 1)};
    level.IncreaseItemCount(ItemType::Balloon);
    level.StopRefillIfNeeded(ItemType::Balloon);
    EXPECT_EQ(level.CurrentItemGroups.at(GroupId::Group1).ItemDescriptions().size(), 2u);
    // One balloon on the board was fewer than the goal of 2, so both entries stayed. One more
    // counted here makes 1 + 1 = 2, and the balloon entry leaves the refill list.
    level.ToGoalToItemCounts[static_cast<std::size_t>(ItemType::Balloon)] = 1;
    level.StopRefillIfNeeded(ItemType::Balloon);
    EXPECT_EQ(level.CurrentItemGroups.at(GroupId::Group1).ItemDescriptions().size(), 1u);
    // Cubes never stop.
    level.IncreaseItemCount(ItemType::SolidColor1);
    level.StopRefillIfNeeded(ItemType::SolidColor1);
    EXPECT_EQ(level.CurrentItemGroups.at(GroupId::Group1).ItemDescriptions().size(), 1u);
}

}  // namespace
}  // namespace board

namespace board {
namespace {

// The win routine and the callback given to the win sequence can both outlive their Level, so each
// has to notice that it is gone and report no end.
TEST_F(LevelTest, ALevelFreedWhileItsWinWaitsLeavesItsRoutineAndCallbacksHarmless) {
    std::function<void()> winSequenceDone;
    flow->playWinSequence = [&](Level&, std::function<void()> done) {
        winSequenceDone = std::move(done);
    };
    struct Case {
        const char* name;
        float secondsBeforeFree;
    };
    // 0.1 s is 8 frames, inside the 30-frame pause; 0.6 s is 38 frames, past the pause and into
    // the sequence, which stays open until done is called.
    const Case cases[] = {
        {"during the win pause", 0.1f},
        {"during the win sequence", 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        winSequenceDone = nullptr;
        record.ends.clear();
        auto level = std::make_unique<Level>();
        level->MaximumMovesAllowed = 5;
        level->Goals = {Goal("redcubegoal", 1)};
        level->DecreaseGoal(ItemType::SolidColor2);
        StepSeconds(c.secondsBeforeFree);
        level.reset();
        StepSeconds(1.0f);
        // Stays empty if the level goes before the sequence starts, and calling an empty
        // std::function would throw.
        if (winSequenceDone) winSequenceDone();
        EXPECT_TRUE(record.ends.empty());
    }
}

}  // namespace
}  // namespace board
