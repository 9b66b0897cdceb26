/*
 * Drives the real map scene with scripted taps, back keys and dialog button presses, then checks
 * which dialog is on top and what became of coins and settings. OpenMap has to run first: it saves
 * progress, starts the app and lets the map come to rest, and Target then looks objects up in the
 * running engine. A tap takes effect only while frames are stepped, so the checks follow a
 * StepFrames or a loop of Step. Results are read from the same persistence and dialog singletons
 * the running app uses, not from copies held by the fixture.
 */
#include "ads/stand_in_ad_screen.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "fixtures/app/app_run_test.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/user_settings.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace app {
namespace {

// One simulated frame. The frame counts below are times at this rate: 90 frames are 1.5 seconds
// and 120 are 2 seconds.
constexpr float kFrame = 1.0f / 60.0f;

// The map as a returning player meets it, with the real dialogs above it.
class MapButtons : public test::AppRunTest {
protected:
    // A failed ASSERT in here returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void OpenMap() {
        // Saved before the app starts, so that the map comes up with 20 levels already won.
        for (int levelNo = 1; levelNo <= 20; ++levelNo)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 2, 2));
        _player->Restart();
        StartAndSettle();
        ASSERT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName);
        // Short of a life, so the lives counter offers more.
        ASSERT_TRUE(persistence::LifeStatusHelper::Instance().UseLife());
        _engine->StepFrames(120, kFrame);  // the map's flow
    }

    // An empty child means the parent itself. The child is searched under its parent because a
    // name such as "Add" occurs under both "Lives" and "Coins". The result is null when either is
    // not found, so callers assert on it before using its transform.
    const engine::GameObject* Target(std::string_view parent, std::string_view child) {
        const engine::GameObject* object = _engine->Find(parent);
        if (object != nullptr && !child.empty()) object = object->FindChild(child);
        return object;
    }

    static int Coins() {
        return persistence::InventoryHelper::Instance().GetItemAmount(
            persistence::InventoryItemType::Coins);
    }

    // Empty when no dialog is up, so a comparison fails with a readable value instead of touching
    // a null dialog. The result is a view and not a copy: compare it before stepping more frames,
    // since the dialog may go away.
    static std::string_view ShownDialog() {
        const shell::Dialog* dialog = shell::DialogManager::Instance().GetActiveDialog();
        return dialog != nullptr ? std::string_view(dialog->gameObject().Name()) : "";
    }
};

// The cases share one map session, so each has to leave the map bare for the one after it.
TEST_F(MapButtons, EachButtonOnTheMapOpensItsDialogAndTheBackKeyClosesIt) {
    // A row that leaves out the last value gets an empty view there, which means that closing the
    // dialog shows nothing further.
    const struct {
        std::string_view object;
        std::string_view child;
        std::string_view dialog;
        std::string_view then;  // what its closing shows
    } cases[] = {
        {"SettingsButton", "", "SettingsDialog"},
        {"AchievementButton", "", "AchievementDialog"},
        {"DailyLoginButton", "", "DailyLoginDialog", "GenericMessageDialog"},
        {"TurnTableButton", "", "TurntableDialog"},
        {"Lives", "Add", "NoLivesLeftDialog"},
        {"Coins", "Add", "BuyCoinsDialog"},
        {"LevelChest", "", "ChestInfoDialog"},
        {"StarChest", "", "StarChestInfoDialog"},
    };
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        const engine::GameObject* target = Target(c.object, c.child);
        ASSERT_NE(target, nullptr);
        // With a dialog left over from the case before, the name found below would say nothing
        // about this tap.
        ASSERT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
        // Objects have world positions while a tap is given in screen coordinates, hence the trip
        // through the camera.
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(target->transform().Position().XY()));
        _engine->StepFrames(90, kFrame);
        EXPECT_EQ(ShownDialog(), c.dialog);
        engine::Input::ScriptBackKey();
        _engine->StepFrames(90, kFrame);
        // Closing the daily login brings up a message of its own, which takes a second back key
        // before the map is bare again.
        if (!c.then.empty()) {
            EXPECT_EQ(ShownDialog(), c.then);
            engine::Input::ScriptBackKey();
            _engine->StepFrames(90, kFrame);
        }
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs()) << ShownDialog();
    }
}

// Tries both kinds of row in one visit to the shop: Row1 is a pack to buy, Row0 the video.
TEST_F(MapButtons, TheCoinShopsPackSaysThePurchaseFailedAndItsVideoPaysFiftyCoins) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const engine::GameObject* add = Target("Coins", "Add");
    ASSERT_NE(add, nullptr);
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(add->transform().Position().XY()));
    _engine->StepFrames(90, kFrame);
    ASSERT_EQ(ShownDialog(), "BuyCoinsDialog");
    // Taken with the shop already open, so only what its rows do can move the count.
    const int coins = Coins();

    test::PressDialogButton("Row1/Button");
    _engine->StepFrames(120, kFrame);
    // The cast gives null for no dialog as well as for one of another type, so the assert below
    // covers both.
    const auto* failed = dynamic_cast<shell::GenericMessageDialog*>(
        shell::DialogManager::Instance().GetActiveDialog());
    ASSERT_NE(failed, nullptr) << ShownDialog();
    ASSERT_NE(failed->Title.Get(), nullptr);
    // Compared with the localized entry and not with fixed words, so rewording the text leaves the
    // test valid.
    EXPECT_EQ(failed->Title->Text(), engine::Localization::Text("PurchaseFailed_Title"))
        << "there is no store";
    engine::Input::ScriptBackKey();
    _engine->StepFrames(120, kFrame);
    ASSERT_EQ(ShownDialog(), "BuyCoinsDialog") << "back to the shop";
    // The failed purchase must leave the balance where it was, which also keeps the baseline good
    // for the video below.
    EXPECT_EQ(Coins(), coins);

    test::PressDialogButton("Row0/Button");
    // A short wait of 10 frames, so that the video is caught while it is still on screen.
    _engine->StepFrames(10, kFrame);
    ASSERT_TRUE(ads::StandInAdPanel::AnyShowing()) << "the video plays";
    // Runs until the frame in which the coins change, for at most 1800 frames or 30 seconds. If
    // they never change, the loop still ends and the next check fails.
    for (int frame = 0; frame < 60 * 30 && Coins() == coins; ++frame)
        _engine->Step(kFrame);
    EXPECT_EQ(Coins(), coins + 50) << "watched to its end";
    EXPECT_FALSE(ads::StandInAdPanel::AnyShowing());
}

// Two runs of the app in one test: the first switches both off, the second has to show them off
// without a press.
TEST_F(MapButtons, TheSettingsSwitchesTurnMusicAndSoundOffForThisRunAndTheNext) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // Reads the engine through the fixture at the time of the call, so the same lambda serves the
    // second run, when the first engine is gone.
    const auto openSettings = [this] {
        const engine::GameObject* gear = Target("SettingsButton", "");
        ASSERT_NE(gear, nullptr);
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(gear->transform().Position().XY()));
        _engine->StepFrames(90, kFrame);
        ASSERT_EQ(ShownDialog(), "SettingsDialog");
    };
    // For "Music" the path is Music, then MusicSwitch, then Off. It needs the settings dialog to
    // be the active one, so call it only after openSettings has succeeded.
    const auto offShown = [](std::string_view row) {
        const shell::Dialog* dialog = shell::DialogManager::Instance().GetActiveDialog();
        const engine::GameObject* off = dialog->gameObject()
                                            .FindChild(row)
                                            ->FindChild(std::string(row) + "Switch")
                                            ->FindChild("Off");
        return off != nullptr && off->ActiveSelf();
    };
    ASSERT_NO_FATAL_FAILURE(openSettings());
    // Both have to start switched on, because a press toggles: from off, the presses below would
    // prove the opposite.
    EXPECT_FALSE(offShown("Music"));
    EXPECT_FALSE(offShown("Sound"));
    test::PressDialogButton("Music/MusicSwitch");
    _engine->StepFrames(20, kFrame);
    test::PressDialogButton("Sound/SoundSwitch");
    _engine->StepFrames(20, kFrame);
    EXPECT_TRUE(offShown("Music"));
    EXPECT_TRUE(offShown("Sound"));
    // The stored settings are checked besides the switches, so a switch that only changes its look
    // does not pass.
    EXPECT_FALSE(persistence::UserSettings::Instance().IsMusicEnabled());
    EXPECT_FALSE(persistence::UserSettings::Instance().IsFxEnabled());
    test::PressDialogButton("DoneButton");
    _engine->StepFrames(90, kFrame);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());

    // The first engine is destroyed before the statics are reset and the player restarted. What
    // the switches show after the new start must then come from what was kept between runs.
    _engine.reset();
    ResetRunStatics();
    _player->Restart();
    StartAndSettle();
    ASSERT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName);
    // The steps of OpenMap are not repeated through it, since the levels are already saved and no
    // life needs to be spent here.
    _engine->StepFrames(120, kFrame);
    ASSERT_NO_FATAL_FAILURE(openSettings());
    EXPECT_TRUE(offShown("Music")) << "kept for the next run";
    EXPECT_TRUE(offShown("Sound"));
}

}  // namespace
}  // namespace app
