/*
 * Runs the map's opening flow together with the dialogs it brings up and checks that it halts for
 * each of them and goes on once they are gone. Tests first save wins, then open the map, then step
 * frames until a dialog, an overlay or the end of the flow appears. The saved levels, the
 * once-only marks and the static popup flag decide what the flow shows, so they have to be set
 * before OpenMap.
 */
#include "board/builder/level_builder.h"
#include "dialogs/chest/chest_dialog.h"
#include "dialogs/map/booster_unlocked_dialog.h"
#include "dialogs/map/new_levels_dialog.h"
#include "dialogs/rate_us/rate_us_dialog.h"
#include "fixtures/dialogs/map_header_scene.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/displays/map_chest_display.h"
#include "map/map_manager.h"
#include "map/map_tutorial.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/once_data_helper.h"
#include "persistence/player/remote_data_helper.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "shell/buttons/sprite_button_listener.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

using persistence::InventoryItemType;

// The map's flow with the real dialogs it shows.
class MapFlowDialogs : public test::MapHeaderScene {
protected:
    // Saves levels 1 to `levels` without gaps. Levels won before are saved again, so just the ones
    // above the earlier record count as first wins.
    static void Win(int levels) {
        for (int levelNo = 1; levelNo <= levels; ++levelNo)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 2, 2));
    }
    // Looked up anew on each call, since a later OpenMap may bring another controller. Call it
    // only with the map open.
    map::NewMapAnimationController& Flow() {
        return *_engine->FindObjectOfType<map::NewMapAnimationController>();
    }
    // Steps until the flow ends, or gives up after `frames` and returns false, so a stuck flow
    // fails a test instead of hanging it. It closes nothing: a dialog the flow waits for makes it
    // run out of frames.
    bool RunFlowOut(int frames = 600) {
        for (int i = 0; i < frames && Flow().AnimationFlowInProgress(); ++i)
            _engine->StepFrames(1, kFrame);
        return !Flow().AnimationFlowInProgress();
    }
    static bool ClicksOn() { return shell::SpriteButtonListener::Instance()->EnableClicks; }
    template <class T>
    static T* Active() {
        // Null both when no dialog is up and when the one on top is of another type, so a test for
        // null does not tell the two apart.
        return dynamic_cast<T*>(shell::DialogManager::Instance().GetActiveDialog());
    }
    // Steps until the first level chest's overlay stands, its arrow shown; none if it never does.
    map::MapTutorial* WaitForChestOverlay(int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            map::MapTutorial* overlay = _engine->FindObjectOfType<map::MapTutorial>();
            if (overlay != nullptr && overlay->UpArrow->ActiveSelf()) return overlay;
            _engine->StepFrames(1, kFrame);
        }
        return nullptr;
    }
    // Plays the flow out as a hasty player would: every dialog closed, the overlay taken away.
    bool FinishFlow() {
        // Closes at most one dialog a frame and then steps, because the flow may bring up the next
        // one only after the last has gone.
        for (int i = 0; i < 1200 && Flow().AnimationFlowInProgress(); ++i) {
            if (shell::DialogManager::Instance().AreThereActiveDialogs())
                shell::DialogManager::Instance().CloseCurrentDialog();
            if (map::MapTutorial* overlay = _engine->FindObjectOfType<map::MapTutorial>())
                overlay->Remove(true);
            _engine->StepFrames(1, kFrame);
        }
        return !Flow().AnimationFlowInProgress();
    }
    // Back on the map after a first win of `levelNo`, later in the run.
    void ReturnAfterFirstWin(int levelNo) {
        OpenMap();
        ASSERT_TRUE(FinishFlow());
        Win(levelNo);
        board::LevelBuilder::SetMovedToNextLevel(true);
        OpenMap();
    }
    void Close() {
        shell::DialogManager::Instance().CloseCurrentDialog();
        // Gives the dialog half a second to leave, so that callers see the state after the close
        // and not during it.
        _engine->StepFrames(30, kFrame);
    }
};

TEST_F(MapFlowDialogs, AFirstWinOfLevelNineGrantsHammersThenTheLevelChestOpensUnderTheArrow) {
    Win(8);
    ReturnAfterFirstWin(9);
    EXPECT_EQ(Amount(InventoryItemType::Hammer), 4);
    EXPECT_TRUE(persistence::OnceDataHelper::Instance().IsCompleted("HammerUnlocked"));
    auto* dialog = Active<BoosterUnlockedDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleText->Text(), BoosterUnlockedLookOf(InventoryItemType::Hammer).title);
    EXPECT_TRUE(ClicksOn()) << "the dialog takes taps";
    EXPECT_TRUE(Flow().AnimationFlowInProgress()) << "the flow waits for it";
    Close();
    EXPECT_FALSE(ClicksOn()) << "the map waits for the rest of the flow";

    // Level 10 brings the first level chest: it glows open under the overlay's arrow.
    map::MapTutorial* overlay = WaitForChestOverlay();
    ASSERT_NE(overlay, nullptr);
    map::PlimChestDisplay& chest = *_engine->FindObjectOfType<map::PlimChestDisplay>();
    EXPECT_EQ(chest.State(), map::MapChestState::Open);
    // Read before the chest is opened, because what its cards hold is not fixed here: the test
    // asks just for more coins than this.
    const std::int64_t coins = Amount(InventoryItemType::Coins);
    Tap(chest.transform().Position());
    auto* chestDialog = Active<PlimChestDialog>();
    ASSERT_NE(chestDialog, nullptr);
    Tap(chestDialog->OpenButton->transform().Position());
    // The cards take a while to come out, and the claim button shows up when they are done. The
    // loop ends on the button or after 900 frames, and the asserts below tell which.
    for (int i = 0; i < 900 && !chestDialog->ClaimButton->ActiveInHierarchy(); ++i)
        _engine->StepFrames(1, kFrame);
    ASSERT_TRUE(chestDialog->IsOpened());
    ASSERT_TRUE(chestDialog->ClaimButton->ActiveInHierarchy());
    // The button is up but may still be moving; half a second lets it settle before its position
    // is tapped.
    _engine->StepFrames(30, kFrame);
    EXPECT_TRUE(Flow().AnimationFlowInProgress()) << "the flow waits for the chest dialog";
    Tap(chestDialog->ClaimButton->transform().Position());
    EXPECT_GT(Amount(InventoryItemType::Coins), coins) << "its cards were claimed";
    EXPECT_EQ(persistence::ChestHelper::Instance().GetCurrentGiftBoxLevel(), 10);
    // RunFlowOut closes no dialog, so its success also shows that claiming closed the chest
    // dialog.
    EXPECT_TRUE(RunFlowOut());
    EXPECT_TRUE(ClicksOn());
    EXPECT_EQ(chest.State(), map::MapChestState::Collect);

    const std::int64_t hammers = Amount(InventoryItemType::Hammer);  // the chest may add one
    // The second visit has no new win behind it: neither the hammers nor the overlay may come
    // again.
    OpenMap();
    EXPECT_TRUE(RunFlowOut());
    EXPECT_EQ(Amount(InventoryItemType::Hammer), hammers) << "granted once";
    EXPECT_EQ(_engine->FindObjectOfType<map::MapTutorial>(), nullptr);
}

TEST_F(MapFlowDialogs, RateUsFollowsTheFirstWinOfLevelTenAndNotAnUnlockRightBeforeIt) {
    // Nine wins first, so that level 10 is the one first win of the return.
    Win(9);
    ReturnAfterFirstWin(10);
    ASSERT_NE(Active<RateUsDialog>(), nullptr) << "nothing unlocks at 11, so the prompt shows";
    EXPECT_TRUE(Flow().AnimationFlowInProgress());
    Close();
    EXPECT_TRUE(RunFlowOut());
    // Asks the dialog's own rule again after the close: the same level must not prompt a second
    // time.
    EXPECT_FALSE(RateUsDialog::ShouldDisplayRateUsForLevel(10)) << "recorded as shown";
}

TEST_F(MapFlowDialogs, PastTheLastLevelTheFirstMapAndTheReturningFlowCompareTheMaximumDifferently) {
    Win(map::MapManager::TOTAL_LEVEL_COUNT);
    // 451 is the one value on which the two checks part. The first map compares the next level,
    // 451, and finds none; the returning flow compares the last level, 450, and finds one more.
    // With 452 both would announce new levels, with 450 neither.
    ASSERT_TRUE(persistence::SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey(
        persistence::RemoteDataHelper::kServerMaxLevelKey, "451"));
    // Drops the helper made earlier, so that the value just stored is the one that counts.
    persistence::RemoteDataHelper::ResetInstance();

    OpenMap();
    EXPECT_EQ(MessageTitle(), "You did it!") << "first map: 451 is not below 451";
    EXPECT_EQ(Active<NewLevelsDialog>(), nullptr);
    EXPECT_TRUE(Flow().AnimationFlowInProgress()) << "the flow waits for the notice";
    EXPECT_TRUE(ClicksOn()) << "the notice takes taps";
    Close();
    ASSERT_TRUE(RunFlowOut());

    // Same data, same run: the static flag set by the first notice keeps this visit quiet.
    OpenMap();
    EXPECT_EQ(shell::DialogManager::Instance().GetActiveDialog(), nullptr) << "once a run";
    ASSERT_TRUE(RunFlowOut());

    // Stands in for a new run, with the difference that the map has been seen before, so the
    // returning flow makes the comparison this time.
    map::MapManager::DidShowMoreLevelsPopup = false;
    OpenMap();
    EXPECT_NE(Active<NewLevelsDialog>(), nullptr) << "returning: 450 is below 451";
    Close();
    EXPECT_TRUE(RunFlowOut());
}

}  // namespace
}  // namespace dialogs
