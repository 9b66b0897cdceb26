/*
 * Checks how lives are regained, spent, refilled and protected, both in the helper's answers and
 * in the rows it stores. Tests that need a past state write it with LeaveLives, which also
 * restarts the player data, and then compare LifeStatusHelper with the database as read by Stored
 * and StoredLives. Time is moved by advancing the clock of TempPlayerData, so exact seconds can be
 * compared. The two formatter tests at the end check text alone.
 */
#include "persistence/player/life_status_helper.h"

#include "fixtures/persistence/scripted_player_upward.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/clock/velmora_date_time.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/player_state.h"
#include "persistence/tables/inventory_dao.h"
#include "persistence/tables/simple_db_property_dao.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace persistence {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
using test::TempPlayerData;

std::string NowMinus(seconds ago) {
    DoubleDate date = VelmoraDateTime::Now();
    date.SubstractTime(ago);
    return date.AsString();
}

std::optional<std::string> Stored(std::string_view key) {
    return SimpleDbPropertyDao::Instance().FindValueByKey(key);
}

// Reads the saved inventory row, so a life counted only in memory shows up as a difference.
int StoredLives() {
    return InventoryDao::Instance().GetInventoryItemCount(InventoryItemType::Life);
}

// Lives as a previous run left them: `lives` in the inventory, the next life counted from `ago`.
void LeaveLives(TempPlayerData& data, int lives, seconds ago) {
    // Both rows are written before Restart, so the helper used afterwards starts from them and not
    // from values it already holds.
    InventoryHelper::Instance().SetItemAmount(InventoryItemType::Life, lives, true);
    SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey("life_dt", NowMinus(ago));
    data.Restart();
}

// Whole 1800-second periods are paid and the rest is kept. With 4 lives and 3700 seconds, two
// periods would give 6, which is held to 5; 100 seconds remain, so 1700 are left until the next
// life.
TEST(LifeStatusHelper, LivesComeBackOneEveryThirtyMinutes) {
    const struct {
        const char* name;
        int lives;
        int elapsed;
        int expectedLives;
        int timeLeft;
        int carried;  // seconds of the next period already run
    } cases[] = {
        {"one second short", 4, 1799, 4, 1, 1799},
        {"a full period", 4, 1800, 5, 1800, 0},
        {"capped at five", 4, 3700, 5, 1700, 100},
        {"two periods", 2, 4000, 4, 1400, 400},
        {"full lives keep the period moving", 5, 1900, 5, 1700, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempPlayerData data;
        LeaveLives(data, c.lives, seconds(c.elapsed));
        const LifeData life = LifeStatusHelper::Instance().CurrentLifeData();
        EXPECT_EQ(life.LivesCount, c.expectedLives);
        EXPECT_EQ(life.TimeLeft, c.timeLeft);
        EXPECT_EQ(StoredLives(), c.expectedLives);
        // The stored reference moves forward by whole periods and not to the present. After 4000
        // seconds it lies 400 seconds back, so reading the lives does not cost the player the part
        // already waited.
        EXPECT_EQ(Stored("life_dt"), NowMinus(seconds(c.carried)));
    }
}

TEST(LifeStatusHelper, StartingALevelSpendsALifeAndWinningGivesItBack) {
    TempPlayerData data;
    ApplyPendingGrantsAndInitialValues();
    auto& lives = LifeStatusHelper::Instance();
    EXPECT_EQ(lives.CurrentLifeData().LivesCount, 5);

    // The ten seconds separate the first run from the spend: a period still counted from the first
    // run would leave 1790 instead of 1800.
    data.Clock().Advance(seconds(10));
    EXPECT_TRUE(lives.UseLife());
    const LifeData afterStart = lives.CurrentLifeData();
    EXPECT_EQ(afterStart.LivesCount, 4);
    EXPECT_EQ(afterStart.TimeLeft, 1800);  // counted from the spend, not the first run

    lives.IncreaseLife();
    // The first call goes from 4 to 5; the second meets the cap and leaves the count there.
    lives.IncreaseLife();
    EXPECT_EQ(lives.GetNumberOfLives(), 5);
    EXPECT_EQ(StoredLives(), 5);

    lives.UseLife();
    data.Clock().Advance(seconds(1799));
    EXPECT_EQ(lives.CurrentLifeData().TimeLeft, 1);
    data.Clock().Advance(seconds(1));
    EXPECT_EQ(lives.CurrentLifeData().LivesCount, 5);
}

TEST(LifeStatusHelper, NoLifeLeftRefusesAndWritesNothing) {
    TempPlayerData data;
    // Sixty seconds are too few to earn a life, so the count is still 0 when UseLife asks for one.
    LeaveLives(data, 0, seconds(60));
    const auto reference = Stored("life_dt");
    EXPECT_FALSE(LifeStatusHelper::Instance().UseLife());
    EXPECT_EQ(StoredLives(), 0);
    EXPECT_EQ(Stored("life_dt"), reference);
}

TEST(LifeStatusHelper, LivesThatCannotBeStoredAreNotGiven) {
    TempPlayerData data;
    LeaveLives(data, 2, seconds(60));
    auto& lives = LifeStatusHelper::Instance();
    ASSERT_EQ(lives.GetNumberOfLives(), 2);
    // From here on SQLite refuses writes on this connection while reads still work, so stored
    // values can be compared. The count in memory must not run ahead of a save that failed.
    ASSERT_TRUE(DatabaseManager::Instance().ExecuteUpdate("PRAGMA query_only=1"));
    const auto reference = Stored("life_dt");
    EXPECT_FALSE(lives.IncreaseLife());
    EXPECT_EQ(lives.GetNumberOfLives(), 2);
    EXPECT_FALSE(lives.Refill());
    EXPECT_EQ(lives.GetNumberOfLives(), 2);
    EXPECT_EQ(Stored("life_dt"), reference);
}

TEST(LifeStatusHelper, UnlimitedLivesSpendNothingUntilTheyEnd) {
    TempPlayerData data;
    LeaveLives(data, 2, seconds(60));
    int fillSounds = 0;
    test::InstallScriptedPlayerAudio().playLifeFillSound = [&] { ++fillSounds; };
    auto& lives = LifeStatusHelper::Instance();
    lives.AddUnlimitedLife(2);
    EXPECT_EQ(fillSounds, 1);
    EXPECT_EQ(lives.GetNumberOfLives(), 5);
    // The end is kept as a time in seconds: 1577844000 is 7200 seconds, two hours, after the
    // clock's start at 1577836800.
    EXPECT_EQ(Stored("life_u"), "0 1577844000");
    EXPECT_EQ(lives.GetFormattedInfinitiveLifesTime(), "02:00:00");

    EXPECT_TRUE(lives.UseLife());
    EXPECT_EQ(lives.GetNumberOfLives(), 5);
    // At 29 seconds past the end the period still counts as running although the time left reads
    // 0; at 31 seconds it is over.
    data.Clock().Advance(hours(2) + seconds(29));
    EXPECT_TRUE(lives.HasInfinitiveLifes());
    EXPECT_EQ(lives.GetInfinitiveLifesTime(), 0);
    data.Clock().Advance(seconds(2));
    EXPECT_FALSE(lives.HasInfinitiveLifes());
    EXPECT_TRUE(lives.UseLife());
    EXPECT_EQ(lives.GetNumberOfLives(), 4);

    lives.AddUnlimitedLife(0);
    EXPECT_FALSE(lives.HasInfinitiveLifes());
}

TEST(LifeStatusHelper, PauseWritesTheBackupAndLeavesTheDatabaseClosed) {
    TempPlayerData data;
    LeaveLives(data, 3, seconds(0));
    SavePlayerStateForPause();
    EXPECT_FALSE(DatabaseManager::Instance().Database().IsConnectionOpen());
    // Three parts joined by semicolons: the 3 lives, the time the current period counts from, and
    // the unlimited end, here the value kept when none is running.
    EXPECT_EQ(Stored("life_bf"), "3;0 1577836800;0 -62135596800");
}

// Once the clock has gone back 30 seconds or more, the count becomes the smaller of backup and
// present count, or 0 without a backup: backup 2 and count 4 give 2, backup 5 and count 1 give 1.
TEST(LifeStatusHelper, ClockMovedBackNeverPaysLives) {
    const struct {
        const char* name;
        int livesAtPause;  // -1: no backup
        int livesNow;
        int secondsBack;
        int expected;
    } cases[] = {
        {"back to the lower backup", 2, 4, 30, 2},
        {"backup above the current count", 5, 1, 60, 1},
        {"no backup", -1, 3, 30, 0},
        {"less than thirty seconds is not noticed", 2, 4, 29, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempPlayerData data;
        LeaveLives(data, c.livesAtPause < 0 ? c.livesNow : c.livesAtPause, seconds(0));
        if (c.livesAtPause >= 0) LifeStatusHelper::Instance().SaveBeforeFocus();
        auto& lives = LifeStatusHelper::Instance();
        // Adding unlimited time fills the lives to five, so the wanted count is written after it,
        // and ReInit makes the helper take up the rewritten row.
        lives.AddUnlimitedLife(1);
        InventoryHelper::Instance().SetItemAmount(InventoryItemType::Life, c.livesNow, true);
        lives.ReInit();

        data.Clock().Advance(-seconds(c.secondsBack));
        EXPECT_EQ(lives.CurrentLifeData().LivesCount, c.expected);
        EXPECT_EQ(StoredLives(), c.expected);
        if (c.secondsBack >= 30) {
            EXPECT_FALSE(lives.HasInfinitiveLifes());
            EXPECT_EQ(Stored("life_u"), "0 -62135596800");
            EXPECT_EQ(Stored("life_dt"), NowMinus(seconds(0)));  // the period restarts
        }
    }
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. forceHours adds the hours to 65 seconds, but 0
// stays 00:00 even then.
TEST(LifeStatusHelper, FormatSeconds) {
    const struct {
        int seconds;
        bool forceHours;
        const char* text;
    } cases[] = {
        {0, false, "00:00"},    {65, false, "01:05"}, {3725, false, "01:02:05"},
        {65, true, "00:01:05"}, {0, true, "00:00"},   {36'000, false, "10:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(LifeStatusHelper::FormatSeconds(c.seconds, c.forceHours), c.text);
    }
}

// Zero parts are dropped, so 86'400 seconds are 1d without hours. The localized suffix appears in
// the cases of an hour or more, while 45 and 303 seconds stay bare even with withLeft set.
TEST(LifeStatusHelper, FormatTimeLeftString) {
    TempPlayerData data;
    // The hook stands before the helper is asked for, so a term looked up while the helper is
    // built goes through it too.
    test::InstallScriptedPlayerLocale().localize = [](std::string_view term) {
        return term == "timeLeft" ? std::string("kaldı") : std::string(term);
    };
    (void)LifeStatusHelper::Instance();
    const struct {
        int seconds;
        bool withLeft;
        const char* text;
    } cases[] = {
        {0, true, "0s"},
        {45, true, "45s"},
        {303, true, "5min 3s"},
        {7200, false, "2h"},
        {7500, true, "2h 5min kaldı"},
        {97'200, false, "1d 3h"},
        {86'400, true, "1d kaldı"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(LifeStatusHelper::FormatTimeLeftString(c.seconds, c.withLeft), c.text);
    }
}

}  // namespace
}  // namespace persistence
