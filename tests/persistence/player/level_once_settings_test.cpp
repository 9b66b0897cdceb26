/*
 * Covers saved level results, one-time flags and user settings, mostly by writing a value and
 * reading back what was kept. Level results only ever improve, flags are counters compared with an
 * expected count, and settings are stored as text properties. Values that matter at start-up are
 * stored before the first UserSettings call, and a restart stands for the next run of the game.
 * Audio and device language are replaced by scripted functions.
 */
#include "fixtures/persistence/scripted_player_upward.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/once_data_helper.h"
#include "persistence/player/user_settings.h"
#include "persistence/tables/cache_operation_once_db_manager.h"
#include "persistence/tables/simple_db_property_dao.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace persistence {
namespace {

using test::TempPlayerData;

TEST(LevelHelper, ResultsOnlyImprove) {
    TempPlayerData data;
    auto& levels = LevelHelper::Instance();
    EXPECT_EQ(levels.GetHighestLevelUserWon(), 0);
    // Score and stars improve separately, each keeping its own best. After 1500 with 2 stars, a
    // win of 1200 with 3 raises only the stars, and 1600 with 1 raises only the score.
    const struct {
        int score;
        int stars;
        int storedScore;
        int storedStars;
    } wins[] = {{1500, 2, 1500, 2}, {1200, 3, 1500, 3}, {1000, 1, 1500, 3}, {1600, 1, 1600, 3}};
    for (const auto& win : wins) {
        SCOPED_TRACE(win.score);
        levels.SaveOrUpdateLevel(4, win.score, win.stars, 7);
        const LevelEntity row = levels.GetLevelEntity(4);
        EXPECT_EQ(row.Score, win.storedScore);
        EXPECT_EQ(row.Stars, win.storedStars);
    }
    EXPECT_EQ(levels.GetHighestLevelUserWon(), 4);
    // Four wins of the same level still make one row.
    EXPECT_EQ(levels.GetLevelStars()->size(), 1u);
}

TEST(LevelHelper, NoImprovementWritesNothing) {
    TempPlayerData data;
    auto& levels = LevelHelper::Instance();
    // A first result of zero score and zero stars improves on nothing, so no row is made and the
    // highest level stays 0.
    levels.SaveOrUpdateLevel(2, 0, 0, 0);
    EXPECT_EQ(levels.GetHighestLevelUserWon(), 0);
    levels.SaveOrUpdateLevel(2, 100, 1, 0);
    // value() throws if nothing is unsynced, so a missing row ends the test here and is not read
    // as an empty list.
    auto synced = levels.GetUnSyncedLevels().value();
    levels.MarkInventoriesSynced(synced);
    // 90 is below the stored 100 and the stars are equal. Saving the row anyway would mark it
    // unsynced again.
    levels.SaveOrUpdateLevel(2, 90, 1, 0);
    EXPECT_FALSE(levels.AreThereUnSyncedLevelsCount());  // an unchanged row keeps its mark
}

TEST(OnceDataHelper, FlagIsDoneOnlyAtExactlyOne) {
    TempPlayerData data;
    auto& once = OnceDataHelper::Instance();
    EXPECT_FALSE(once.IsCompleted("Tutorial10"));
    once.CompleteKey("Tutorial10");
    EXPECT_TRUE(once.IsCompleted("Tutorial10"));
    // Raises the count from 1 to 2. The check is for equality, not "at least", so the flag no
    // longer counts as done unless the caller asks for 2.
    once.IncreaseKey("Tutorial10");
    EXPECT_FALSE(once.IsCompleted("Tutorial10"));
    EXPECT_TRUE(once.IsCompleted("Tutorial10", 2));

    // Permanent flags have their own pair of calls and are kept among the simple properties as
    // "1".
    EXPECT_FALSE(once.IsPermanentCompleted("TutorialStarGiftBoxStart"));
    once.PermanentCompleteKey("TutorialStarGiftBoxStart");
    EXPECT_TRUE(once.IsPermanentCompleted("TutorialStarGiftBoxStart"));
    EXPECT_EQ(SimpleDbPropertyDao::Instance().FindValueByKey("TutorialStarGiftBoxStart"), "1");
}

TEST(UserSettings, StartCounterCountsEveryRun) {
    const struct {
        const char* stored;  // nullptr: missing
        int playCount;
    } cases[] = {{nullptr, 1}, {"1", 2}, {"41", 42}, {"abc", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        TempPlayerData data;
        // The old counter must be stored before UserSettings is first used, because that first use
        // raises it by one and saves it. Text that is not a number counts as 0, so "abc" gives 1.
        if (c.stored)
            SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey("StartCounter", c.stored);
        EXPECT_EQ(UserSettings::Instance().PlayCount(), c.playCount);
        EXPECT_EQ(SimpleDbPropertyDao::Instance().FindValueByKey("StartCounter"),
                  std::to_string(c.playCount));
        data.Restart();
        // The restart makes the counter go up once more, so it counts runs and not calls.
        EXPECT_EQ(UserSettings::Instance().PlayCount(), c.playCount + 1);
    }
}

TEST(UserSettings, StartCounterBeyondIntStaysAtTheLargestInt) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    // 2147483646 still has room for one more run; larger values stay at the limit, since adding
    // one would overflow. A negative count starts again from 0, so -5 gives 1 and then 2 after the
    // restart.
    const struct {
        const char* stored;
        int playCount;
    } cases[] = {
        {"2147483646", kIntMax}, {"2147483647", kIntMax}, {"99999999999", kIntMax}, {"-5", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TempPlayerData data;
        SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey("StartCounter", c.stored);
        EXPECT_EQ(UserSettings::Instance().PlayCount(), c.playCount);
        data.Restart();
        EXPECT_EQ(UserSettings::Instance().PlayCount(), c.playCount == kIntMax ? kIntMax : 2);
    }
}

TEST(UserSettings, SwitchesAreOffUntilSetAndReachTheAudioManager) {
    TempPlayerData data;
    std::vector<bool> music;
    std::vector<bool> fx;
    test::ScriptedPlayerAudio& audio = test::InstallScriptedPlayerAudio();
    // Records each value passed to the audio side, so the lists show both the order and the number
    // of calls. Reading a switch adds nothing to them.
    audio.setMusicEnabled = [&](bool on) { music.push_back(on); };
    audio.setFxEnabled = [&](bool on) { fx.push_back(on); };
    auto& settings = UserSettings::Instance();
    EXPECT_FALSE(settings.IsMusicEnabled());
    EXPECT_FALSE(settings.IsFxEnabled());

    settings.SetFxEnabled(true);
    settings.SetMusicEnabled(true);
    settings.SetMusicEnabled(false);
    EXPECT_FALSE(settings.IsMusicEnabled());
    EXPECT_TRUE(settings.IsFxEnabled());
    EXPECT_EQ(music, (std::vector<bool>{true, false}));
    EXPECT_EQ(fx, (std::vector<bool>{true}));
    // Switches are stored as one letter, here "f" for off.
    EXPECT_EQ(SimpleDbPropertyDao::Instance().FindValueByKey("MusicEnabled"), "f");

    // Writes past the settings object. The answer changes from on to off at once, so the switch is
    // read from the store and not from a remembered value.
    SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey("FxEnabled", "true");
    EXPECT_FALSE(settings.IsFxEnabled());  // only "t" is on
}

TEST(UserSettings, LanguageFollowsTheDeviceUntilChosen) {
    TempPlayerData data;
    std::string device = "tr";
    // The function refers to the local variable, so assigning to device later changes the language
    // the settings see.
    test::InstallScriptedPlayerLocale().systemLanguage = [&] { return device; };
    auto& settings = UserSettings::Instance();
    EXPECT_EQ(settings.GetLanguage(), "tr");
    device = "de";
    // The texts exist in two languages, so a device set to "de" falls back to "en". An explicit
    // choice of "tr" then wins even though the device still says "de".
    EXPECT_EQ(settings.GetLanguage(), "en");
    settings.SetLanguage("tr");
    EXPECT_EQ(settings.GetLanguage(), "tr");
}

TEST(UserSettings, TheCultureOfNumbersIsTheChoiceElseTheDevicesOwnLanguage) {
    TempPlayerData data;
    std::string device = "de";
    test::InstallScriptedPlayerLocale().systemLanguage = [&] { return device; };
    auto& settings = UserSettings::Instance();
    EXPECT_EQ(settings.GetCulture(), "de") << "not narrowed to the two languages of the texts";
    device = "tr";
    EXPECT_EQ(settings.GetCulture(), "tr");
    // The device still says "tr" here, so "en" can only come from the player's choice.
    settings.SetLanguage("en");
    EXPECT_EQ(settings.GetCulture(), "en");
}

}  // namespace
}  // namespace persistence
