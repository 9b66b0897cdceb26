/*
 * Plays the win dialog from its opening to the scene that follows and checks the coins paid, the
 * next level, the stars and the interstitial. The tests call the button handlers directly and step
 * time in between, because ads, grants and closing need frames to happen. Payment is judged by
 * comparing the stored coins with the amount read before the press. A handle tells whether the
 * dialog still lives, as the plain reference says nothing once it is destroyed.
 */
#include "dialogs/win/win_dialog.h"

#include "board/builder/level_builder.h"
#include "engine/core/game_object.h"
#include "fixtures/ads/ads_harness.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/scenes.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <gtest/gtest.h>

namespace {

using dialogs::WinDialog;
using persistence::InventoryItemType;

// Score limits for the stars: 250 passes the first two and earns two stars, 350 passes all three.
const std::vector<int> kThresholds{100, 200, 300};

// Reads the stored amount afresh on each call, so the difference between two calls is what was
// paid in between.
int Coins() {
    return persistence::InventoryHelper::Instance().GetItemAmount(InventoryItemType::Coins);
}

// A win dialog over a scene with the stand-in ads (playing at once) and stored player data; the
// scenes a closed dialog may load exist, empty.
class WinDialogTest : public ::testing::Test {
protected:
    WinDialogTest() {
        for (const shell::Scenes scene : {shell::Scenes::GamePlay, shell::Scenes::Start})
            ads.scene.engine.RegisterScene(std::string(shell::GetSceneName(scene)), [] {});
        // The level number and the flag are static and outlast a test, so they are set before a
        // dialog is shown.
        board::LevelBuilder::SetCurrentLevelNo(0);
        board::LevelBuilder::SetMovedToNextLevel(false);
        ads.StepSeconds(4.0f);  // consent, both services and their first loads
    }
    ~WinDialogTest() override { board::LevelBuilder::SetMovedToNextLevel(false); }

    // The reference is good only while the dialog lives. Tests that close or clear it ask the
    // handle instead, which is set anew on each call.
    WinDialog& ShowWin(int levelNo, int score) {
        auto* dialog =
            shell::DialogManager::Instance().ShowDialog<WinDialog>(shell::DialogName::WinDialog);
        dialog->Win(dialogs::WonLevel{.levelNo = levelNo,
                                      .score = score,
                                      .stars = kThresholds,
                                      .movesLeftBeforeWin = 3,
                                      .goals = {}});
        handle = dialog;
        return *dialog;
    }
    // A failed ASSERT leaves only this helper, which must return void for that; the calling test
    // carries on.
    void WonUpTo(int highest) {
        for (int level = 1; level <= highest; ++level)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(level, 50, 1, 0));
    }
    [[nodiscard]] std::string ActiveScene() const { return ads.scene.engine.ActiveSceneName(); }

    // Built before the constructor body runs, which already registers scenes and steps time
    // through it.
    test::AdsHarness ads{{.packedDatabase = test::TempPlayerData::PackedDatabase::Built}};
    engine::Handle<WinDialog> handle;
};

TEST_F(WinDialogTest, ContinuePaysOnceAndTheFirstWinOfLevelOneGoesToLevelTwo) {
    WinDialog& dialog = ShowWin(1, 150);
    const int before = Coins();
    ads.StepSeconds(1.5f);
    dialog.ContinueButton();
    // The second Continue and the video claim must both add nothing: the sum below allows one
    // kContinueCoins and no kVideoCoins. No time is stepped between the calls, so they test
    // repeated presses on the same dialog.
    dialog.ContinueButton();
    dialog.VideoClaimButton();
    ads.StepSeconds(2.0f);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(Coins(), before + dialogs::kContinueCoins);
    EXPECT_EQ(board::LevelBuilder::CurrentLevelNo(), 2);
    EXPECT_EQ(board::LevelBuilder::LevelStartType(), board::LevelBuilder::LevelStart_Auto);
    EXPECT_EQ(ActiveScene(), shell::GetSceneName(shell::Scenes::GamePlay));
}

TEST_F(WinDialogTest, LaterWinsGoToTheMapRoad) {
    WonUpTo(3);
    WinDialog& dialog = ShowWin(4, 150);
    ads.StepSeconds(1.5f);
    dialog.ContinueButton();
    ads.StepSeconds(2.0f);
    // Still the 0 set by the fixture, where the first win of level 1 gives 2: no next level was
    // picked on the way to the map.
    EXPECT_EQ(board::LevelBuilder::CurrentLevelNo(), 0);
    EXPECT_EQ(ActiveScene(), shell::GetSceneName(shell::VelmoraSceneManager::MapRoad()));
}

TEST_F(WinDialogTest, VideoPaysSeventyFiveOnceAQuarterSecondAfterItsEnd) {
    WonUpTo(1);
    WinDialog& dialog = ShowWin(2, 150);
    const int before = Coins();
    ads.StepSeconds(1.5f);
    dialog.VideoClaimButton();
    ads.StepFrames(3);  // shown, rewarded and closed; the grant waits
    EXPECT_EQ(Coins(), before);
    // The delay is stepped in full on top of the three frames above, so the grant is due by the
    // next line.
    ads.StepSeconds(ads::AdsControl::kRewardDelaySeconds);
    EXPECT_EQ(Coins(), before + dialogs::kVideoCoins);
    EXPECT_TRUE(dialog.CoinsGranted());
    // After a paid video, Continue still closes the dialog but pays no coins of its own, as the
    // last check shows.
    dialog.ContinueButton();
    ads.StepSeconds(2.0f);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(Coins(), before + dialogs::kVideoCoins);
}

TEST_F(WinDialogTest, VideoClosedEarlyLeavesTheDialogOpenAndUnpaid) {
    WinDialog& dialog = ShowWin(2, 150);
    const int before = Coins();
    ads.StepSeconds(1.5f);
    // Switched off before the press, so the whole showing runs without a reward.
    ads.mobileAds->Settings().grantRewards = false;
    dialog.VideoClaimButton();
    ads.StepSeconds(2.0f);
    // An ASSERT, because the lines below use the reference and must not run if the dialog is gone.
    ASSERT_TRUE(handle.IsAlive());
    EXPECT_FALSE(dialog.CoinsGranted());
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(shell::DialogManager::Instance().GetActiveDialog(), &dialog);
}

TEST_F(WinDialogTest, RewardForADialogThatIsGoneIsDropped) {
    WinDialog& dialog = ShowWin(2, 150);
    const int before = Coins();
    ads.StepSeconds(1.5f);
    dialog.VideoClaimButton();
    // Three frames bring the ad to its end but not to the grant, so the clear below falls between
    // the two. The second stepped afterwards gives a pending grant time to show up in the coins.
    ads.StepFrames(3);
    shell::DialogManager::Instance().ClearAll();  // a scene load takes it before the grant
    ads.StepSeconds(1.0f);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(Coins(), before);
}

TEST_F(WinDialogTest, EarnedStarsPopInAndSettle) {
    WinDialog& dialog = ShowWin(2, 250);  // two stars
    for (const auto& star : dialog.Stars)
        EXPECT_FALSE(star->ActiveSelf());
    EXPECT_TRUE(dialog.IsStarSequenceRunning());
    ads.StepSeconds(3.0f);
    EXPECT_FALSE(dialog.IsStarSequenceRunning());
    EXPECT_TRUE(dialog.Stars[0]->ActiveSelf());
    EXPECT_TRUE(dialog.Stars[1]->ActiveSelf());
    // A score of 250 stays under the limit of 300, so the third star is never switched on.
    EXPECT_FALSE(dialog.Stars[2]->ActiveSelf());
    for (int i = 0; i < 2; ++i) {
        const engine::Transform& star = dialog.Stars[static_cast<std::size_t>(i)]->transform();
        EXPECT_NEAR(star.LocalScale().x, 1.0f, 1e-4f);
        EXPECT_LT(std::abs(star.LocalPosition().y), 0.05f);
    }
}

TEST_F(WinDialogTest, ContinueSpeedsUpARunningStarSequence) {
    WinDialog& dialog = ShowWin(2, 350);
    ads.StepSeconds(0.7f);
    // An ASSERT, since a press after the sequence has ended would not test the speeding up.
    ASSERT_TRUE(dialog.IsStarSequenceRunning());
    dialog.ContinueButton();
    EXPECT_EQ(dialog.StarSequenceTimeScale(), WinDialog::kSpedUpTimeScale);
}

TEST_F(WinDialogTest, InterstitialOnlyAfterAFirstWinThatMovesOnFromLevelFive) {
    // Levels 1 to 4 are stored and 5 is not, which makes the next win a first one.
    WonUpTo(4);
    (void)ShowWin(5, 150);
    EXPECT_EQ(ads.mobileAds->ShowCount(ads::AdFormat::Interstitial), 1);
    shell::DialogManager::Instance().ClearAll();
    ads.StepSeconds(4.0f);
    (void)ShowWin(5, 250);  // a replay
    // The total over both ad services is still 1, so the replay showed none, and a showing by the
    // other service could not slip past. The better score of 250 does not turn a replay into a
    // first win.
    EXPECT_EQ(ads.mobileAds->ShowCount(ads::AdFormat::Interstitial) +
                  ads.mediation->ShowCount(ads::AdFormat::Interstitial),
              1);
}

}  // namespace
