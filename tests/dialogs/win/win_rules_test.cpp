/*
 * Checks what a won level leaves behind: stars from score thresholds, the stored level result, the
 * first-win and move-on flags, the attribution report, the achievement count and the chest stars.
 * Tests of stored effects first seed earlier wins through LevelHelper, then call RecordWin and
 * compare both its returned record and the stored state. The level store, the inventory and the
 * moved-to-next-level flag are reached through statics, so tests set up temporary player data and
 * reset that flag themselves. Tests of pure rules, such as the scene after a win, call the
 * function directly.
 */
#include "dialogs/win/win_rules.h"

#include "ads/attribution.h"
#include "board/builder/level_builder.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using dialogs::RecordWin;
using dialogs::StarsForScore;
using persistence::InventoryItemType;

// The first threshold makes no difference to the result, since one star is the minimum: 99 and 100
// both give 1, 200 gives 2 and 300 gives 3.
constexpr std::array<int, 3> kThresholds{100, 200, 300};

// Writes each reported level into a vector owned by the test, because the object itself is handed
// over to Attribution::Set. The vector must outlive the installed object.
class RecordingAttribution final : public ads::Attribution {
public:
    explicit RecordingAttribution(std::vector<int>& reported) : _reported(reported) {}
    void onEventStageLV(int levelNo) override { _reported.push_back(levelNo); }

private:
    std::vector<int>& _reported;
};

// Levels 1..highest won before, one star each.
void WonUpTo(int highest) {
    // The stored score of 50 is not 0, so these levels count as won and a later win of one is a
    // replay. ASSERT_TRUE needs a void function and on failure returns from this helper only, not
    // from the calling test.
    for (int level = 1; level <= highest; ++level)
        ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(level, 50, 1, 0));
}

int StoredStars() {
    return persistence::InventoryHelper::Instance().GetItemAmount(InventoryItemType::Stars);
}

// Starts each test with temporary player data, a cleared move-on flag and a recorder in place of
// the attribution. The flag is static, so it is cleared on both sides of a test to keep one test's
// win from showing in the next.
class WinRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        board::LevelBuilder::SetMovedToNextLevel(false);
        ads::Attribution::Set(std::make_unique<RecordingAttribution>(reported));
    }
    void TearDown() override {
        // Removes the recorder while the vector it refers to still exists; members are destroyed
        // only after TearDown.
        ads::Attribution::Set(nullptr);
        board::LevelBuilder::SetMovedToNextLevel(false);
    }
    static int StagePasses() {
        return persistence::AchievementUtils::GetCurAchieveFinish(
            persistence::AchievementType::Type_Stage_Pass);
    }
    test::TempPlayerData data;
    std::vector<int> reported;
};

TEST(WinRules, StarsFromTheThresholdsAtLeastOne) {
    struct Case {
        int score;
        int stars;
    };
    for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{100, 1}, Case{199, 1}, Case{200, 2},
                          Case{299, 2}, Case{300, 3}, Case{90000, 3}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(StarsForScore(c.score, kThresholds), c.stars);
    }
    // With no thresholds at all, even a score of 500 still earns the minimum of one star.
    EXPECT_EQ(StarsForScore(500, {}), 1);
}

// Levels 1 and 2 are won, so winning 3 raises the highest level to 3. A score of 250 passes 200
// but not 300, hence 2 stars.
TEST_F(WinRecordTest, FirstWinMovesOnReportsAndCountsAReplayDoesNot) {
    WonUpTo(2);
    const dialogs::WinRecord first = RecordWin(3, 250, kThresholds, 4);
    EXPECT_TRUE(first.firstWin);
    EXPECT_TRUE(first.movedToNextLevel);
    EXPECT_TRUE(board::LevelBuilder::MovedToNextLevel());
    EXPECT_EQ(first.stars, 2);
    EXPECT_EQ(first.highestLevelWon, 3);
    EXPECT_EQ(reported, std::vector<int>{3});
    EXPECT_EQ(StagePasses(), 1);

    // Cleared by hand so that the check after the replay shows whether RecordWin set it again.
    board::LevelBuilder::SetMovedToNextLevel(false);
    const dialogs::WinRecord replay = RecordWin(3, 400, kThresholds, 2);
    EXPECT_FALSE(replay.firstWin);
    EXPECT_FALSE(replay.movedToNextLevel);
    EXPECT_FALSE(board::LevelBuilder::MovedToNextLevel());
    // Still one entry and one pass: the replay added neither a report nor an achievement step.
    EXPECT_EQ(reported, std::vector<int>{3});
    EXPECT_EQ(StagePasses(), 1);
    // The better result is kept.
    const persistence::LevelEntity stored = persistence::LevelHelper::Instance().GetLevelEntity(3);
    EXPECT_EQ(stored.Score, 400);
    EXPECT_EQ(stored.Stars, 3);
}

TEST_F(WinRecordTest, FirstWinBelowTheHighestLevelDoesNotMoveOn) {
    WonUpTo(5);
    // Leaves a gap at level 3 while 4 and 5 stay won. The win is then a first one, reported and
    // counted, but it does not raise the highest level, so nothing moves on.
    ASSERT_TRUE(persistence::LevelHelper::Instance().RemoveLevelEntity(
        persistence::LevelHelper::Instance().GetLevelEntity(3)));
    const dialogs::WinRecord record = RecordWin(3, 120, kThresholds, 0);
    EXPECT_TRUE(record.firstWin);
    EXPECT_FALSE(record.movedToNextLevel);
    EXPECT_FALSE(board::LevelBuilder::MovedToNextLevel());
    EXPECT_EQ(reported, std::vector<int>{3});
    EXPECT_EQ(StagePasses(), 1);
}

// Kept as designed: a first win is told by a stored score of 0, so a win scored 0 (none is
// known to happen) leaves the next win of that level a first one again.
TEST_F(WinRecordTest, AWinScoredZeroKeepsTheNextWinOfItsLevelAFirstWin) {
    WonUpTo(2);
    EXPECT_TRUE(RecordWin(3, 0, kThresholds, 0).firstWin);
    board::LevelBuilder::SetMovedToNextLevel(false);
    EXPECT_TRUE(RecordWin(3, 0, kThresholds, 0).firstWin);
    EXPECT_EQ(reported, (std::vector<int>{3, 3}));
    EXPECT_EQ(StagePasses(), 2);
    // The stored score is still 0 before this call, so it is the third first win; it stores 150,
    // and the next call is a replay. The pass count therefore ends at 3.
    EXPECT_TRUE(RecordWin(3, 150, kThresholds, 0).firstWin) << "a score is stored now";
    EXPECT_FALSE(RecordWin(3, 150, kThresholds, 0).firstWin);
    EXPECT_EQ(StagePasses(), 3);
}

TEST(WinRules, ChestStarsOnlyWhileTheChestIsOpenAndNotFull) {
    struct Case {
        const char* name;
        int highestBefore;
        int levelNo;
        int storedChestStars;
        int score;
        int added;
    };
    // The limit is tested on the stars held before the win and the sum is not cut: 19 + 3 gives
    // 22, while 20 adds nothing. A replay adds the difference to the stored stars, so level 18
    // going from 1 star to 3 adds 2.
    const Case cases[] = {
        {"19 stored, three-star first win: 22", 19, 20, 19, 300, 3},
        {"20 stored: nothing", 19, 20, 20, 300, 0},
        {"chest not open below level 15", 9, 10, 0, 300, 0},
        {"the win that opens the chest counts", 14, 15, 0, 200, 2},
        {"a replay counts only what it improves", 20, 18, 5, 300, 2},
        {"a replay that does not improve: nothing", 20, 18, 5, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New player data for each case, so levels, stars and the collect count of one case do not
        // carry over into the next.
        test::TempPlayerData fresh;
        WonUpTo(c.highestBefore);
        if (c.storedChestStars > 0) {
            (void)persistence::InventoryHelper::Instance().AddItemAmount(InventoryItemType::Stars,
                                                                         c.storedChestStars);
        }
        const dialogs::WinRecord record = RecordWin(c.levelNo, c.score, kThresholds, 0);
        EXPECT_EQ(record.chestStars, c.added);
        EXPECT_EQ(StoredStars(), c.storedChestStars + c.added);
        // Counts only what the win added; the stars seeded through the inventory are not part of
        // it.
        EXPECT_EQ(persistence::ChestHelper::Instance().StarCollectCount, c.added);
    }
}

TEST(WinRules, OnlyTheVeryFirstWinOfLevelOneGoesStraightToLevelTwo) {
    struct Case {
        int levelNo;
        int highestWon;
        bool straightOn;
    };
    // The highest level already includes the win just scored: level 1 with 1 won is the very first
    // win, level 1 with 6 won is a replay.
    for (const Case& c :
         {Case{1, 1, true}, Case{1, 6, false}, Case{2, 2, false}, Case{7, 7, false}}) {
        SCOPED_TRACE(::testing::Message() << c.levelNo << " with " << c.highestWon << " won");
        EXPECT_EQ(dialogs::GoesStraightToLevelTwo(c.levelNo, c.highestWon), c.straightOn);
        EXPECT_EQ(dialogs::SceneAfterWin(c.levelNo, c.highestWon),
                  c.straightOn ? shell::Scenes::GamePlay : shell::VelmoraSceneManager::MapRoad());
    }
}

// Both conditions must hold: level 4 fails although it moved on, and level 30 fails because it did
// not.
TEST(WinRules, InterstitialFollowsFirstWinsThatMoveOnFromTheFifthLevel) {
    EXPECT_FALSE(dialogs::WantsInterstitialAfterWin(4, true));
    EXPECT_TRUE(dialogs::WantsInterstitialAfterWin(5, true));
    EXPECT_FALSE(dialogs::WantsInterstitialAfterWin(30, false));
}

TEST(WinRules, ScoreLineCarriesItsColourTag) {
    // Only the number is inside the colour tag, and it gets a thousands separator.
    EXPECT_EQ(dialogs::ScoreMarkup("Score", 1234), "Score: <color=#CA2A39>1,234</color>");
}

}  // namespace
