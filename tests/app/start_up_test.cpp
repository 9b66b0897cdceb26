/*
 * Plays the headless start of the app for different players and checks where it lands and what it
 * leaves stored. A fresh player goes straight into level 1, one with won levels opens on the map.
 * Tests that need such a history write it first and then restart the throw-away player, so that
 * the start finds it as a later run would. From there they follow the input on: a press on the
 * map's button into a level, the back key into quitting, and a pause that closes the database.
 */
#include "app/command_line.h"
#include "app/focus_listener.h"
#include "app/scene_setup.h"
#include "app/scripted_taps.h"
#include "board/builder/level_builder.h"
#include "board/upward/board_upward.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/quit/quit_dialog.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/storage/paths.h"
#include "engine/time/time.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/persistence/scripted_player_upward.h"
#include "fixtures/persistence/temp_player_data.h"
#include "map/displays/map_coins_display.h"
#include "map/level_button.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/tables/inventory_dao.h"
#include "persistence/tables/inventory_item_type.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "persistence/upward/persistence_upward.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/loading_screen_displayer.h"
#include "shell/scenes/scene_reset_list.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The app's start without --level, headless, on a throw-away player.
class StartUp : public test::AppRunTest {
protected:
    // Looks the key up in the property table itself and not in a helper's state, so it shows what
    // was really written; a key without a value gives an empty optional.
    static std::optional<std::string> Stored(std::string_view key) {
        return persistence::SimpleDbPropertyDao::Instance().FindValueByKey(key);
    }
};

TEST_F(StartUp, AFreshPlayerGetsTheStockSoundOnAndLevelOneBehindTheLoadingScreen) {
    StartAndSettle();
    EXPECT_TRUE(std::filesystem::exists(_player->DatabasePath()));
    EXPECT_EQ(_engine->ActiveSceneName(), board::kGamePlayScene);
    EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::Scenes::GamePlay);
    EXPECT_EQ(board::LevelBuilder::CurrentLevelNo(), 1);
    // Auto marks a level the start chose by itself; the same level type reads Map when the player
    // comes through the map's dialog, as the next test shows.
    EXPECT_EQ(board::LevelBuilder::LevelStartType(), board::LevelBuilder::LevelStart_Auto);
    auto& inventory = persistence::InventoryDao::Instance();
    EXPECT_EQ(inventory.GetInventoryItemCount(persistence::InventoryItemType::Coins), 300);
    EXPECT_EQ(inventory.GetInventoryItemCount(persistence::InventoryItemType::Life), 4)
        << "five, one spent on level 1";
    EXPECT_EQ(Stored("MusicEnabled"), "t");
    EXPECT_EQ(Stored("FxEnabled"), "t");
    const shell::LoadingScreenDisplayer* overlay = shell::LoadingScreenDisplayer::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsLoadingBeingDiplayed()) << "fading out as the level shows";
    EXPECT_FALSE(overlay->InstantFade);
    for (const char* persistent :
         {"FocusListener", "AudioManager", "LoadingScreen", "VelmoraSceneManager"}) {
        EXPECT_NE(_engine->Find(persistent), nullptr) << persistent;
    }
}

TEST_F(StartUp, APlayerWhoWonLevelsStartsOnTheMapWhosePressedButtonOffersTheNextLevel) {
    ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(1, 1200, 2, 3));
    ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(2, 1100, 3, 1));
    _player->Restart();
    StartAndSettle();
    ASSERT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName);
    _engine->StepFrames(60, kFrame);  // the map's flow
    auto* button = _engine->FindObjectOfType<map::LevelButton>();
    ASSERT_NE(button, nullptr);
    // Levels 1 and 2 are won, so the button offers 3.
    EXPECT_EQ(button->Text(), "Level 3");

    // A --press at the button's point of the 540 x 960 window.
    const engine::Vec2 point =
        engine::MainCamera().WorldToScreen(button->transform().Position().XY());
    // Presses carry absolute frame numbers, so this one is placed two frames ahead of the current
    // count: at frame 400 it would be 402.
    const int frame = static_cast<int>(engine::Time::FrameCount()) + 2;
    // The empty first list holds the board taps, of which there are none; only the press is
    // scripted. Its point is cut to whole pixels, as a press takes integers.
    const ScriptedTaps presses(
        *_engine, {},
        {{.frame = frame, .x = static_cast<int>(point.x), .y = static_cast<int>(point.y)}});
    _engine->StepFrames(90, kFrame);
    // Shows that the press was really delivered; otherwise a missing dialog below could simply
    // mean that nothing was pressed.
    EXPECT_FALSE(presses.Pending());
    // The cast gives null both when no dialog is open and when another kind is, so one check
    // covers the two cases.
    EXPECT_NE(
        dynamic_cast<dialogs::PrelevelDialog*>(shell::DialogManager::Instance().GetActiveDialog()),
        nullptr)
        << "the level's pre-level dialog asks first";
    test::PressDialogButton("PlayButton");
    // Steps until the scene has changed, for at most 300 frames or five seconds, so a start that
    // hangs fails below and does not loop for ever.
    for (int step = 0; step < 300 && _engine->ActiveSceneName() != board::kGamePlayScene; ++step)
        _engine->Step(kFrame);
    EXPECT_EQ(_engine->ActiveSceneName(), board::kGamePlayScene);
    EXPECT_EQ(board::LevelBuilder::CurrentLevelNo(), 3);
    EXPECT_EQ(board::LevelBuilder::LevelStartType(), board::LevelBuilder::LevelStart_Map);
}

TEST_F(StartUp, TheMapShowsTheCoinsGroupedAsTheDevicesCultureGroupsThem) {
    ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(1, 1200, 2, 3));
    persistence::InventoryHelper::Instance().SetItemAmount(persistence::InventoryItemType::Coins,
                                                           12345, /*nonSynced=*/true);
    _player->Restart();
    // Put in place before the start, so the whole run sees a German device. German groups
    // thousands with a dot, which turns 12345 into 12.345.
    test::InstallScriptedPlayerLocale().systemLanguage = [] { return std::string("de"); };
    StartAndSettle();
    ASSERT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName);
    _engine->StepFrames(60, kFrame);  // the map's flow
    const auto* coins = _engine->FindObjectOfType<map::MapCoinsDisplay>();
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(coins->CoinText.Get(), nullptr);
    EXPECT_EQ(coins->CoinText->Text(), "12.345");
    EXPECT_EQ(engine::Localization::Language(), "en") << "the texts stay English, without a table";
}

TEST_F(StartUp, OnTheMapAndTheStartScreenTheBackKeyAsksAndYesQuitsThroughTheSavePath) {
    ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(1, 1200, 2, 3));
    // Each pass is a run of its own, from the restart of the player to the quit, since quitting
    // ends the run. Both begin on the map; the second then loads the start screen from there.
    for (const shell::Scenes scene : {shell::Scenes::Map, shell::Scenes::Start}) {
        SCOPED_TRACE(shell::GetSceneName(scene));
        _player->Restart();
        StartAndSettle();
        ASSERT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName);
        if (scene == shell::Scenes::Start) {
            shell::VelmoraSceneManager::Load(scene);
            for (int frame = 0; frame < 300; ++frame) {
                _engine->Step(kFrame);
                // The first frames after Load are not trusted to report the loading yet. The
                // earliest way out is at frame 6, after seven steps.
                if (frame > 5 && !shell::VelmoraSceneManager::IsInLoading()) break;
            }
            ASSERT_EQ(_engine->ActiveSceneName(), kStartScene);
        }
        _engine->StepFrames(60, kFrame);

        engine::Input::ScriptBackKey();
        // One second for the key to be handled and the dialog to open before it is looked for.
        _engine->StepFrames(60, kFrame);
        shell::Dialog* shown = shell::DialogManager::Instance().GetActiveDialog();
        const auto* quit = dynamic_cast<dialogs::QuitDialog*>(shown);
        ASSERT_NE(quit, nullptr);
        EXPECT_FALSE(quit->BrokenHearth->gameObject().ActiveSelf()) << "no life is at stake";
        EXPECT_EQ(quit->InfoText->Text(), engine::Localization::Text("QuitText"));

        const engine::GameObject* yes = shown->gameObject().FindChild("YesButton");
        ASSERT_NE(yes, nullptr);
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(yes->transform().Position().XY()));
        // Stops at the frame in which the quit is requested, so no further step runs after it; two
        // seconds at most.
        for (int frame = 0; frame < 120 && !_engine->QuitRequested(); ++frame)
            _engine->Step(kFrame);
        EXPECT_TRUE(_engine->QuitRequested());
        // Asked before the lookup on the next line, which goes to the same database and could
        // change the answer.
        EXPECT_FALSE(persistence::DatabaseManager::Instance().Database().IsConnectionOpen())
            << "saved and closed first";
        EXPECT_TRUE(Stored("life_bf").has_value());
        EXPECT_EQ(_engine->ActiveSceneName(), GetSceneName(scene)) << "no game was started";
        // The engine goes first, so nothing of this run is alive when the statics are cleared and
        // the next pass starts from nothing.
        _engine.reset();
        ResetRunStatics();
    }
}

TEST_F(StartUp, PauseWritesTheLivesBackupThenClosesTheDatabaseAndResumeOnlyCounts) {
    StartAndSettle();
    // The counter is static and may already have moved during the start, so only the difference is
    // checked: pause and resume add one each, two in all.
    const int countBefore = FocusListener::FocusCounter;
    _engine->SendApplicationPause(true);
    EXPECT_EQ(FocusListener::FocusCounter, countBefore + 1);
    EXPECT_FALSE(persistence::DatabaseManager::Instance().Database().IsConnectionOpen())
        << "the backup was written before the close";
    // A value found after the close means the backup was written while the connection was still
    // open.
    EXPECT_TRUE(Stored("life_bf").has_value());
    _engine->SendApplicationPause(false);
    EXPECT_EQ(FocusListener::FocusCounter, countBefore + 2);
}

}  // namespace
}  // namespace app
