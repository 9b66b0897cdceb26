/*
 * Runs level 1 with its corner settings panel and checks what opening, closing and hiding that
 * panel does to board taps, boosters, hints and sound. SetUp starts the level through Run, which a
 * test can call again to play a second run with the same player. The helpers turn an object's
 * world position into a scripted tap and then step the frames its effect needs, so a check can
 * follow directly. The panel and the level are looked up again on each use, because a rebuild or a
 * new run replaces them.
 */
#include "board/builder/level_builder.h"
#include "board/core/booster_tap_listener.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/level.h"
#include "board/core/match_group.h"
#include "board/settings/black_panel.h"
#include "board/settings/settings_panel.h"
#include "board/upward/board_upward.h"
#include "dialogs/quit/quit_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/tutorials/end_tutorial.h"
#include "persistence/player/user_settings.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/sprite_button.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Level 1 as the game runs it, headless, with the settings button in its corner.
class InGameSettings : public test::AppRunTest {
protected:
    void SetUp() override {
        AppRunTest::SetUp();
        engine::Input::Reset();
        Run();
    }
    void TearDown() override {
        engine::Input::Reset();
        AppRunTest::TearDown();
    }

public:
    // Public, like the helpers after it, because the closing functions in the first test reach
    // them through an InGameSettings reference, which protected access from the test's derived
    // class would not allow.
    void Run() {
        StartLevelAndSettle(1);
        test::EndRunningTutorial();
        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Panel(), nullptr);
    }

    void Steps(int frames) { _engine->StepFrames(frames, kFrame); }
    board::Level* Level() {
        board::LevelBuilder* builder = _engine->FindObjectOfType<board::LevelBuilder>();
        return builder != nullptr ? builder->CurrentLevel() : nullptr;
    }
    static board::SettingsPanel* Panel() { return board::SettingsPanel::Instance(); }
    // A count and not a flag, so tests compare it with the value they read before the panel was
    // opened.
    int BoosterBlocks() {
        return _engine->FindObjectOfType<board::BoosterTapListener>()->BlockRequests();
    }

    void TapWorld(engine::Vec3 world, int frames = 40) {
        engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(world.XY()));
        _engine->StepFrames(frames, kFrame);
    }
    void TapPanelButton(std::string_view name) {
        board::SettingsPanel& panel = *Panel();
        // Any name but these three falls through to the settings button. The name check below
        // therefore also catches a mistyped name, as well as a button that sits in the wrong slot.
        const engine::GameObject* button = name == "Sound"   ? panel.SettingsButton3.Get()
                                           : name == "Music" ? panel.SettingsButton2.Get()
                                           : name == "Quit"  ? panel.SettingsButton1.Get()
                                                             : &panel.SettingButton->gameObject();
        ASSERT_NE(button, nullptr) << name;
        ASSERT_EQ(button->Name(), name);
        TapWorld(button->transform().Position());
    }
    // A tap on a group that can blast; true when it cost a move.
    bool BoardTapCounts() {
        board::Level& level = *Level();
        std::vector<board::MatchGroup::Pooled> groups;
        level.CurrentGrid->PopulateAllMatchesIntoList(groups);
        const board::Cell* cell = nullptr;
        for (const auto& group : groups) {
            if (group->CanMatchExplode) cell = group->ClickedCell.Get();
        }
        // Without a group a tap would cost no move either way, so this is reported as a failure
        // and not passed off as a held tap.
        if (cell == nullptr) {
            ADD_FAILURE() << "no group to tap";
            return false;
        }
        const int before = level.MovesUserPerformed;
        TapWorld(cell->GetFrozenPosition(), 60);
        // Exactly one more: with 3 moves before, a counted tap gives 4 and a held one leaves 3.
        return level.MovesUserPerformed == before + 1;
    }
};

TEST_F(InGameSettings, TheOpenPanelHoldsBoardTapsAndEveryWayOfClosingGivesThemBack) {
    const struct {
        const char* road;
        // A plain function pointer, so the lambdas below capture nothing and are handed the
        // fixture as an argument.
        void (*close)(InGameSettings& test);
    } roads[] = {
        {"the settings button again",
         [](InGameSettings& test) { test.TapPanelButton("SettingButton"); }},
        {"quit, then no",
         [](InGameSettings& test) {
             test.TapPanelButton("Quit");
             EXPECT_NE(dynamic_cast<dialogs::QuitDialog*>(
                           shell::DialogManager::Instance().GetActiveDialog()),
                       nullptr);
             // The back key answers no, and the 60 frames let the question go before the board is
             // tapped again.
             engine::Input::ScriptBackKey();
             test.Steps(60);
         }},
        {"the last move switching the bottom panel off and back on",
         [](InGameSettings& test) {
             // Disabling has to close the open panel. The button is then tapped to show that it
             // cannot open it, and enabling must not bring it back by itself.
             board::BoardUpward::SetBottomPanelEnabled(false);
             test.TapPanelButton("SettingButton");
             EXPECT_FALSE(Panel()->IsShowing()) << "disabled: the button does nothing";
             board::BoardUpward::SetBottomPanelEnabled(true);
         }},
    };
    // Read once, before the first round. If it is 0, an open panel makes it 1 and each way of
    // closing must bring it back to 0; a block left behind fails in the round that left it.
    const int blocksBefore = BoosterBlocks();
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        TapPanelButton("SettingButton");
        ASSERT_TRUE(Panel()->IsShowing());
        EXPECT_TRUE(board::BlackPanel::Instance()->IsShown());
        EXPECT_EQ(BoosterBlocks(), blocksBefore + 1);
        EXPECT_FALSE(board::HintManager::Instance()->IsEnabled());
        EXPECT_FALSE(BoardTapCounts()) << "the dimmed board takes no tap";

        road.close(*this);
        EXPECT_FALSE(Panel()->IsShowing());
        EXPECT_FALSE(board::BlackPanel::Instance()->IsShown());
        EXPECT_EQ(BoosterBlocks(), blocksBefore);
        EXPECT_TRUE(board::HintManager::Instance()->IsEnabled());
        EXPECT_TRUE(BoardTapCounts()) << "the first tap after closing counts";
    }
}

TEST_F(InGameSettings, HidingTheBottomPanelTakesTheBoosterBarOffTheScreenWithTheButton) {
    const engine::GameObject* bar = Panel()->BoosterBar.Get();
    ASSERT_NE(bar, nullptr);
    const engine::GameObject& button = Panel()->SettingButton->gameObject();
    const float bottom = shell::CameraHelper::Bottom().y;
    // Both have to start above the edge, or finding them below it later would prove nothing. With
    // the edge at -5 and the bar at -4, the bar ends at -7, under the -6 the check asks for.
    ASSERT_GT(bar->transform().Position().y, bottom);
    ASSERT_GT(button.transform().Position().y, bottom);
    Panel()->HideBottomPanel();
    Steps(70);
    // Each ends as far under the screen's edge as it stood above it, and a unit more.
    EXPECT_LT(bar->transform().Position().y, bottom - 1.0f);
    EXPECT_LT(button.transform().Position().y, bottom - 1.0f);
}

TEST_F(InGameSettings, ALevelBuiltAgainInPlaceStartsWithTheBottomPanelOnAndNoBoosterInHand) {
    board::BoardUpward::SetBottomPanelEnabled(false);
    // Switching the listener's object on stands for a booster in hand, which the rebuild has to
    // take away again.
    _engine->FindObjectOfType<board::BoosterTapListener>()->gameObject().SetActive(true);
    ASSERT_TRUE(Panel()->IsDisabled());
    _engine->FindObjectOfType<board::LevelBuilder>()->SceneReloadedSetups();
    Steps(2);
    EXPECT_FALSE(Panel()->IsDisabled());
    EXPECT_FALSE(_engine->FindObjectOfType<board::BoosterTapListener>()->gameObject().ActiveSelf());
}

TEST_F(InGameSettings, ASecondTapWhileTheSlideRunsFinishesItAndCloses) {
    const engine::GameObject* button = &Panel()->SettingButton->gameObject();
    // Three frames, a twentieth of a second, leave the slide still running when the second tap
    // comes.
    TapWorld(button->transform().Position(), 3);
    ASSERT_TRUE(Panel()->IsShowing());
    TapWorld(button->transform().Position(), 3);
    EXPECT_FALSE(Panel()->IsShowing());
    _engine->StepFrames(60, kFrame);
    // The panel stops counting as shown within three frames of the second tap, while the holder of
    // its buttons gets another 60 frames to be switched off.
    EXPECT_FALSE(Panel()->SettingsButtonsHolder->ActiveSelf());
}

TEST_F(InGameSettings, SoundAndMusicSwitchTheAudioAndAreKeptForTheNextRun) {
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    // The starting values are read and not assumed, so the checks below compare with them or with
    // their opposites.
    const bool fx = settings.IsFxEnabled();
    const bool music = settings.IsMusicEnabled();
    TapPanelButton("SettingButton");
    // The mark stands for sound being off, so it is active exactly when the setting is not.
    EXPECT_EQ(Panel()->DisabledImageSound->ActiveSelf(), !fx);
    TapPanelButton("Sound");
    TapPanelButton("Music");
    EXPECT_EQ(shell::AudioManager::FxEnabled(), !fx);
    EXPECT_EQ(shell::AudioManager::MusicEnabled(), !music);
    EXPECT_EQ(Panel()->DisabledImageSound->ActiveSelf(), fx) << "the mark follows the switch";
    EXPECT_EQ(Panel()->DisabledImageMusic->ActiveSelf(), music);

    // The engine goes first, then the statics, then the player's data is restarted, and only then
    // does Run begin again. The settings checked next must therefore have outlasted the first run.
    _engine.reset();
    ResetRunStatics();
    _player->Restart();
    Run();
    EXPECT_EQ(persistence::UserSettings::Instance().IsFxEnabled(), !fx);
    EXPECT_EQ(persistence::UserSettings::Instance().IsMusicEnabled(), !music);
    EXPECT_EQ(shell::AudioManager::FxEnabled(), !fx);
    EXPECT_EQ(shell::AudioManager::MusicEnabled(), !music);

    TapPanelButton("SettingButton");
    TapPanelButton("Sound");
    EXPECT_EQ(shell::AudioManager::FxEnabled(), fx) << "and back";
}

}  // namespace
}  // namespace app
