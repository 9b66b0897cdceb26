/*
 * Plays whole levels without a window and checks the board, dialogs, scenes, sound and stored
 * player data after scripted taps and keys. A test usually calls Start, which registers the scenes
 * and begins the run, then WaitForLevel, which steps until a level stands, then sends an input and
 * steps enough frames for its effects to land. Game time passes only in those steps, so each check
 * reads the state the last step left. The managers are reached through static accessors and the
 * player's data outlives an engine, so a test that runs the game twice goes through NewEngine in
 * between.
 */
#include "ads/stand_in_ad_screen.h"
#include "app/audio_start.h"
#include "app/command_line.h"
#include "app/level_flow.h"
#include "app/scene_setup.h"
#include "app/scripted_taps.h"
#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/level.h"
#include "board/core/match_group.h"
#include "board/core/tap_listener.h"
#include "board/scene/autoplay.h"
#include "board/scene/game_play_scene.h"
#include "board/score/score_bar.h"
#include "board/score/score_manager.h"
#include "board/upward/board_upward.h"
#include "board/win/win_animation.h"
#include "dialogs/ego/ego_dialog.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/quit/quit_dialog.h"
#include "dialogs/win/win_dialog.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/draw_command.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/engine/audio_calls.h"
#include "fixtures/persistence/temp_player_data.h"
#include "fixtures/tutorials/end_tutorial.h"
#include "map/map_manager.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/user_settings.h"
#include "persistence/tables/inventory_dao.h"
#include "persistence/tables/inventory_item_type.h"
#include "persistence/upward/persistence_upward.h"
#include "shell/audio/audio_manager.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/scenes/scene_reset_list.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace app {
namespace {

using test::GroupCell;
using test::PressDialogButton;

// A fixed step makes frame counts readable as time, 90 frames being 1.5 seconds, and gives two
// runs with the same seed the same sequence of steps.
constexpr float kFrame = 1.0f / 60.0f;

// The game as the app sets it up, headless: its scenes, scripted input, the built assets and a
// throw-away player.
class GameplayFlow : public test::AppRunTest {
protected:
    // The engine exists after this, but no scene is registered yet, so a test can still seed the
    // random numbers or set a preference before it calls Start.
    void SetUp() override {
        AppRunTest::SetUp();
        _engine = std::make_unique<engine::Engine>();
    }

    // A second run in the same test: a fresh engine and level statics, the player kept.
    void NewEngine() {
        // The old engine is destroyed before the statics are reset and before the new one is made,
        // so two engines never exist at once and the old objects are not torn down after the
        // reset.
        _engine.reset();
        ResetRunStatics();
        _engine = std::make_unique<engine::Engine>();
    }

    // With nullopt no level is asked for and the run begins as a plain start of the game. The same
    // options go to both calls, and the scenes are registered before the run starts.
    void Start(std::optional<int> level) {
        Options options;
        options.level = level;
        RegisterScenes(*_engine, options);
        StartRun(*_engine, options);
    }

    // Looked up afresh on every call, because a scene load replaces the builder and a kept pointer
    // would dangle. Null while the scene has no builder.
    board::LevelBuilder* Builder() { return _engine->FindObjectOfType<board::LevelBuilder>(); }

    // Steps until the level stands, its goals banner has gone and the board is still.
    board::Level& WaitForLevel() {
        // Gives up after 900 frames, 15 seconds of game time. The earliest exit is at frame 121,
        // after 122 steps, even if a level stands from the start. That matters after a scene
        // change is asked for: the old level still stands for a while and would otherwise be taken
        // for the new one.
        for (int frame = 0; frame < 900; ++frame) {
            _engine->Step(kFrame);
            board::LevelBuilder* builder = Builder();
            if (builder != nullptr && builder->CurrentLevel() != nullptr && frame > 120 &&
                !shell::DialogManager::Instance().AreThereActiveDialogs())
                break;
        }
        // A tutorial still running would get in the way of the taps the tests send next, so it is
        // ended once the wait is over.
        test::EndRunningTutorial();
        board::LevelBuilder* builder = Builder();
        EXPECT_NE(builder, nullptr);
        return *builder->CurrentLevel();
    }

    // Reads the number off the label the player sees, not off the level, so a display that misses
    // an update shows as a difference. Without the label the result is empty, which no move
    // count's text can equal.
    std::string MovesShown() {
        engine::GameObject* value = _engine->Find("MovesLeftText");
        return value != nullptr ? value->GetComponent<engine::TextLabel>()->Text() : "";
    }

    // The cast to a reference throws when the backend is not the silent one, so a run with another
    // backend fails here instead of reporting that nothing played. The argument picks the kind of
    // clip, such as "music" or "effect".
    std::vector<std::string> Played(std::string_view what) {
        return test::PlayedClips(
            dynamic_cast<engine::NullAudio&>(_engine->GetService<engine::AudioService>().Backend()),
            what);
    }
};

// The level's own count and the number on the label are checked apart, before and after the tap,
// since either could be right while the other is not.
TEST_F(GameplayFlow, ATapOnAGroupOfLevelOneSpendsAMoveAndTheDisplayCountsDown) {
    Start(1);
    board::Level& level = WaitForLevel();
    ASSERT_EQ(level.LevelNo, 1);
    const int movesBefore = level.MovesLeft();
    EXPECT_EQ(MovesShown(), std::to_string(movesBefore));

    std::vector<board::MatchGroup::Pooled> groups;
    level.CurrentGrid->PopulateAllMatchesIntoList(groups);
    const board::Cell* target = nullptr;
    for (const auto& group : groups) {
        // There is no break, so the last group that can blast is the one tapped. Which one it is
        // does not matter: any of them costs a single move.
        if (group->CanMatchExplode) target = group->ClickedCell.Get();
    }
    ASSERT_NE(target, nullptr) << "level 1 starts with a group to tap";
    // Taps are given in screen coordinates, so the cell's world position goes through the main
    // camera first. The half second of frames after it lets the tap reach the board and the label
    // follow.
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(target->GetFrozenPosition().XY()));
    _engine->StepFrames(30, kFrame);

    EXPECT_EQ(level.MovesUserPerformed, 1);
    EXPECT_EQ(MovesShown(), std::to_string(movesBefore - 1));
}

TEST_F(GameplayFlow, ATapsPointsGoToTheScoreAndTheStarBarWhichEachLevelStartEmpties) {
    Start(1);
    board::Level& level = WaitForLevel();
    board::ScoreManager* scores = board::ScoreManager::Instance();
    ASSERT_NE(scores, nullptr);
    board::ScoreBar* bar = scores->CurrentTopPanel();
    ASSERT_NE(bar, nullptr) << "the top panel hands its star bar to the score manager";
    EXPECT_EQ(scores->CurrentLevel(), &level);
    EXPECT_EQ(bar->StarsLaidOut(), 3);
    // Index 2 is the third star's threshold, which is also where the bar is full.
    EXPECT_EQ(bar->MaxStarScore(), level.Stars.at(2));
    EXPECT_EQ(board::ScoreManager::Score(), 0);

    const board::Cell* target = GroupCell(level);
    ASSERT_NE(target, nullptr);
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(target->GetFrozenPosition().XY()));
    _engine->StepFrames(40, kFrame);
    const int score = board::ScoreManager::Score();
    EXPECT_GT(score, 0);
    // The bar stops at the last star while the score runs on: with a threshold of 1000, a score of
    // 1200 would still show as 1000, hence the minimum.
    EXPECT_FLOAT_EQ(bar->CurrentStarScore(),
                    static_cast<float>(std::min(score, level.Stars.at(2))));

    // The score manager and the bar outlive the rebuild, so both pointers are used again below.
    // The level reference is not: the builder is asked for its current level instead.
    Builder()->SceneReloadedSetups();  // the level again, in place
    EXPECT_EQ(board::ScoreManager::Score(), 0);
    EXPECT_EQ(scores->CurrentLevel(), Builder()->CurrentLevel());
    EXPECT_EQ(bar->CurrentStarScore(), 0.0f);
    EXPECT_EQ(bar->CurrentStarIndex(), 0);
}

TEST_F(GameplayFlow, AScriptedTapBlastsTheGroupAMouseTapWould) {
    constexpr int kAfterTapFrames = 40;
    // Seeded before Start, so the board is drawn from the same random numbers as in the second run
    // below, which uses the same seed. Only then can the two boards be compared row by row.
    engine::SeedRandom(3);
    Start(1);
    board::Level& mouseLevel = WaitForLevel();
    const std::vector<std::string> before = test::RowsOf(*mouseLevel.CurrentGrid);
    const board::Cell* target = GroupCell(mouseLevel);
    ASSERT_NE(target, nullptr);
    const int column = target->X();
    const int row = target->Y();
    const engine::Vec2 screen =
        engine::MainCamera().WorldToScreen(target->GetFrozenPosition().XY());
    // The frame the finger goes down in, counted from 1.
    const int tapFrame = static_cast<int>(engine::Time::FrameCount()) + 1;
    // Down and up stand on either side of one step, so the press lasts a single frame, the one
    // numbered tapFrame.
    engine::Input::PointerDown(screen);
    _engine->Step(kFrame);
    engine::Input::PointerUp(screen);
    _engine->StepFrames(kAfterTapFrames, kFrame);
    const std::vector<std::string> afterMouse = test::RowsOf(*mouseLevel.CurrentGrid);
    EXPECT_EQ(mouseLevel.MovesUserPerformed, 1);
    EXPECT_NE(afterMouse, before);

    NewEngine();
    engine::SeedRandom(3);
    Start(1);
    // The script names the cell by column and row, where the mouse run used a screen point. It is
    // set up before the stepping starts, with the frame and cell noted in the first run.
    const ScriptedTaps taps(*_engine, {{.frame = tapFrame, .column = column, .row = row}});
    // Stops one frame short of the tap: with tapFrame at 300 the loop ends once frame 299 is done,
    // so the next step is the tap's own. The tutorial is ended after each of these steps, in place
    // of the one call WaitForLevel made in the first run.
    while (engine::Time::FrameCount() + 1 < tapFrame) {
        _engine->Step(kFrame);
        test::EndRunningTutorial();
    }
    board::Level& scriptedLevel = *Builder()->CurrentLevel();
    // Nothing has been tapped yet. A difference here would mean the runs parted before the tap,
    // and the comparison at the end would say nothing about it.
    EXPECT_EQ(test::RowsOf(*scriptedLevel.CurrentGrid), before);
    // One step for the tap's own frame and 40 after it, 41 in all, as many as the mouse run had
    // from its press on.
    _engine->StepFrames(1 + kAfterTapFrames, kFrame);
    EXPECT_FALSE(taps.Failed());
    EXPECT_EQ(taps.Played(), 1);
    EXPECT_EQ(scriptedLevel.MovesUserPerformed, 1);
    EXPECT_EQ(test::RowsOf(*scriptedLevel.CurrentGrid), afterMouse);
}

TEST_F(GameplayFlow, AScriptedBackKeyAsksBeforeQuittingAndASecondClosesTheQuestion) {
    Start(1);
    (void)WaitForLevel();
    // Both keys are planned ahead, 10 and 100 frames from now. After 80 steps the first has opened
    // the question and the second is still pending. The next 90 steps reach 170, which leaves the
    // question 70 frames to close.
    const int frame = static_cast<int>(engine::Time::FrameCount()) + 10;
    const ScriptedTaps keys(*_engine, {}, {}, {540, 960},
                            {{.frame = frame, .key = ScriptedKeyName::Back},
                             {.frame = frame + 90, .key = ScriptedKeyName::Back}});
    _engine->StepFrames(80, kFrame);
    shell::DialogManager& dialogs = shell::DialogManager::Instance();
    EXPECT_NE(dynamic_cast<dialogs::QuitDialog*>(dialogs.GetActiveDialog()), nullptr);
    EXPECT_TRUE(keys.Pending());
    _engine->StepFrames(90, kFrame);
    EXPECT_FALSE(keys.Pending());
    EXPECT_FALSE(dialogs.AreThereActiveDialogs()) << "the second back key closed it";
}

TEST_F(GameplayFlow, AScriptedTapOnACellTheBoardLacksEndsTheRunNamingTheCell) {
    Start(1);  // seven columns by six rows
    // Columns count from 0, so the last of seven is 6 and column 7 is the first one past the edge.
    // Row 2 exists, which leaves the column as the only thing wrong.
    const ScriptedTaps taps(*_engine, {{.frame = 150, .column = 7, .row = 2}});
    ::testing::internal::CaptureStderr();
    // The tap falls due at frame 150, inside these 160 steps, so its message is written while
    // stderr is being captured.
    _engine->StepFrames(160, kFrame);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(taps.Failed());
    EXPECT_TRUE(_engine->QuitRequested());
    EXPECT_EQ(taps.Played(), 0);
    // The message quotes the tap in its frame:column,row form and then names the level and the
    // cell, so whoever wrote the script can find the entry.
    EXPECT_NE(said.find("tap \"150:7,2\": level 1 has no cell (7,2)"), std::string::npos) << said;
}

TEST_F(GameplayFlow, ALevelWithoutAFileLeadsToTheMapWhichSaysSoOnce) {
    Start(9999);
    // A fixed number of frames, because WaitForLevel has to return a level and none will stand
    // here.
    _engine->StepFrames(200, kFrame);
    EXPECT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName);
    EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::Scenes::Map);
    auto* notice = dynamic_cast<shell::GenericMessageDialog*>(
        shell::DialogManager::Instance().GetActiveDialog());
    ASSERT_NE(notice, nullptr);
    // The number is shown with a thousands separator, 9999 as 9,999.
    EXPECT_EQ(notice->Message->Text(), "Level 9,999 could not be opened.\nPlease try again later.");
    EXPECT_FALSE(map::MapManager::LevelNotReady()) << "told once";
}

TEST_F(GameplayFlow, AnotherLevelStartsThroughTheSceneManagerBehindTheLoadingScreen) {
    Start(2);
    (void)WaitForLevel();
    // A handle can still be asked whether the builder lives after its scene has gone, where a
    // plain pointer would only dangle.
    const auto firstBuilder = engine::Handle<board::LevelBuilder>(Builder());
    // The map's level button takes this road.
    StartLevel(3, board::LevelBuilder::LevelStart_Map);
    EXPECT_TRUE(shell::VelmoraSceneManager::IsInLoading());
    // Ten frames into the load the old board must still be there. If the scene were swapped at
    // once, the player would see the board vanish before the loading screen had covered it.
    _engine->StepFrames(10, kFrame);
    EXPECT_TRUE(firstBuilder.IsAlive()) << "the loading screen covers the board first";
    board::Level& next = WaitForLevel();
    EXPECT_FALSE(firstBuilder.IsAlive()) << "the gameplay scene was loaded again";
    EXPECT_EQ(next.LevelNo, 3);
    EXPECT_EQ(next.MovesUserPerformed, 0);
    EXPECT_EQ(board::LevelBuilder::LevelStartType(), board::LevelBuilder::LevelStart_Map);
    EXPECT_FALSE(shell::VelmoraSceneManager::IsInLoading());
    EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::Scenes::GamePlay);
}

TEST_F(GameplayFlow, AWonLevelShowsTheWinDialogWhichLeadsOn) {
    // The last field is the builder's level number after the change. It is 2 in both cases: the
    // first moves on from 1, and the second goes to the map, which leaves the number of the level
    // just played.
    const struct {
        const char* name;
        int levelNo;
        std::string_view scene;
        int nextLevel;
    } cases[] = {
        {"the first win of level 1: straight to level 2", 1, board::kGamePlayScene, 2},
        {"any other win: the map", 2, shell::kMapSceneName, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new engine but keeps the player, so the order of the cases counts. Run
        // the other way round, the highest level won would already be 2 when the case for level 1
        // expects 1.
        NewEngine();
        Start(c.levelNo);
        board::Level& level = WaitForLevel();
        // Shows the dialog straight away, without playing the level out. It is already the active
        // dialog when the call returns, so it is read before any further step.
        board::BoardUpward::LevelFlow().ShowWinDialog(level);
        auto* dialog =
            dynamic_cast<dialogs::WinDialog*>(shell::DialogManager::Instance().GetActiveDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(shell::VelmoraSceneManager::IsInLoading()) << "the dialog waits for a press";
        _engine->StepFrames(90, kFrame);
        const auto firstBuilder = engine::Handle<board::LevelBuilder>(Builder());
        PressDialogButton("ContinueButton");
        // Ends as soon as the scene that owns the old builder has gone, or after 300 frames, in
        // which case the check below the loop fails.
        for (int frame = 0; frame < 300 && firstBuilder.IsAlive(); ++frame)
            _engine->Step(kFrame);
        EXPECT_FALSE(firstBuilder.IsAlive());
        EXPECT_EQ(_engine->ActiveSceneName(), c.scene);
        EXPECT_EQ(board::LevelBuilder::CurrentLevelNo(), c.nextLevel);
        EXPECT_EQ(persistence::LevelHelper::Instance().GetHighestLevelUserWon(), c.levelNo);
    }
}

TEST_F(GameplayFlow, LevelOneWonWithMovesLeftFiresItsBonusThenShowsAndStoresTheHigherScore) {
    Start(1);
    board::Level& level = WaitForLevel();
    // The largest group whenever the board is still, until the goals are done.
    for (int frame = 0; frame < 60 * 240 && !level.LevelWon; ++frame) {
        _engine->Step(kFrame);
        if (frame % 45 != 0 || board::FallManager::AreThereActiveAnimations()) continue;
        if (const board::Cell* cell = GroupCell(level)) {
            engine::Input::ScriptTap(
                engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
        }
    }
    ASSERT_TRUE(level.LevelWon);
    // This count is kept from before the bonus, which brings MovesLeft down to 0. With no moves
    // left at the win there would be no rockets for the rest of the test to look at.
    ASSERT_GT(level.MovesLeftBeforeWin, 0);
    const int scoreAtWin = board::ScoreManager::Score();

    shell::DialogManager& dialogs = shell::DialogManager::Instance();
    engine::GameObject* logo = _engine->Find("LevelCompleteLogo");
    ASSERT_NE(logo, nullptr);
    bool logoShown = false;
    float logoArch = 0.0f;  // the middle letter's lift over the first one's
    bool backKeyPressed = false;
    int rays = 0;
    int tapsDuringWin = 0;
    dialogs::WinDialog* win = nullptr;
    // Allows a minute, and ends in the frame in which the win dialog becomes the active one. What
    // is seen on the way is kept in the variables above, because the logo is hidden again by then.
    for (int frame = 0; frame < 60 * 60 && win == nullptr; ++frame) {
        _engine->Step(kFrame);
        logoShown = logoShown || logo->ActiveInHierarchy();
        // The lift is read by index, for the first glyph and the middle one, so an empty list of
        // warps has to be ruled out first. In frames without warps logoArch keeps its last value.
        if (auto* text = logo->GetComponentInChildren<engine::TextLabel>();
            logo->ActiveInHierarchy() && text != nullptr && !text->GlyphWarps().empty()) {
            // Takes the middle of the edge between a glyph's first two corners and measures how
            // far the warp raises it. An edge from (2, 0) to (4, 0) has its middle at (3, 0); if
            // the warp moves that to a y of 0.3, the lift is 0.3.
            const auto lift = [text](std::size_t i) {
                std::array<engine::Vec2, 4> corners;
                text->GlyphQuads()[i].Corners(corners);
                const engine::Vec2 base{(corners[0].x + corners[1].x) / 2, corners[0].y};
                return text->GlyphWarps()[i].Apply(base).y - base.y;
            };
            // With seven letters this compares index 3 with index 0. Letters on a straight level
            // line would give 0, and a positive value means the middle stands higher.
            logoArch = lift(text->GlyphWarps().size() / 2) - lift(0);
        }
        // Pressed once, in the frame where the logo is first seen, so the key falls inside the win
        // sequence and every later pass of the loop can look for a dialog it might have opened.
        if (logoShown && !backKeyPressed) {
            engine::Input::ScriptBackKey();
            backKeyPressed = true;
        }
        // Looked up in each frame because there may be no bonus yet, or no longer. The ray count
        // is kept from the last frame in which there was one.
        if (auto* bonus = _engine->FindObjectOfType<board::WinAnimation>()) {
            rays = bonus->RayCount();
            // A tap while the bonus runs reaches nothing.
            if (bonus->CompleteCount() == rays && tapsDuringWin == 0) {
                // Sent once, when the bonus has completed as many as it has rays. If the tap got
                // through, the moves performed would end above the maximum in the checks below.
                if (const board::Cell* cell = GroupCell(level)) {
                    engine::Input::ScriptTap(
                        engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
                    ++tapsDuringWin;
                }
            }
        }
        // Checked in every frame and not just at the end, since a quit dialog could open and close
        // again before the win dialog comes.
        ASSERT_EQ(dynamic_cast<dialogs::QuitDialog*>(dialogs.GetActiveDialog()), nullptr)
            << "the back key starts no dialog during the win";
        win = dynamic_cast<dialogs::WinDialog*>(dialogs.GetActiveDialog());
    }
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(logoShown);
    EXPECT_GT(logoArch, 0.05f) << "the logo's letters follow its arch";
    EXPECT_FALSE(logo->ActiveInHierarchy());
    EXPECT_GT(rays, 0) << "the moves left became rockets";
    // The bonus counts the moves left as performed. With 20 moves allowed and 12 tapped, the other
    // 8 bring the count to 20 and the moves left to 0; 21 would mean the tap during the bonus had
    // cost one too.
    EXPECT_EQ(level.MovesLeft(), 0);
    EXPECT_EQ(level.MovesUserPerformed, level.MaximumMovesAllowed) << "no tap spent a move";
    EXPECT_EQ(level.ItemCount(board::ItemType::Rocket), 0) << "every rocket went off";
    const int shown = board::ScoreManager::Score();
    EXPECT_GT(shown, scoreAtWin);
    // The stored score has to be the one after the bonus. Storing it at the moment of the win
    // would leave the lower scoreAtWin there.
    EXPECT_EQ(persistence::LevelHelper::Instance().GetLevelEntity(1).Score, shown);
    EXPECT_FALSE(board::FallManager::AreThereActiveAnimations());
}

TEST_F(GameplayFlow, TheBackKeyWhileTheVideoPlaysLeavesTheWinDialogToItsReward) {
    Start(2);
    board::Level& level = WaitForLevel();
    _engine->StepFrames(240, kFrame);  // the stand-in videos load
    board::BoardUpward::LevelFlow().ShowWinDialog(level);
    shell::DialogManager& dialogs = shell::DialogManager::Instance();
    auto* dialog = dynamic_cast<dialogs::WinDialog*>(dialogs.GetActiveDialog());
    ASSERT_NE(dialog, nullptr);
    _engine->StepFrames(90, kFrame);
    auto& inventory = persistence::InventoryDao::Instance();
    // Counted after the dialog has been up for 90 frames and before the button is pressed, so
    // coins credited earlier stay out of the difference of 75 checked at the end.
    const int coinsBefore = inventory.GetInventoryItemCount(persistence::InventoryItemType::Coins);
    PressDialogButton("VideoClaimButton");
    _engine->StepFrames(30, kFrame);
    ASSERT_NE(_engine->FindObjectOfType<ads::StandInAdPanel>(), nullptr) << "the video plays";

    // The ad panel and the win dialog are both up when the key comes. If the dialog took it, it
    // would close beneath the video and not be there when the reward arrives.
    engine::Input::ScriptBackKey();
    _engine->StepFrames(30, kFrame);
    EXPECT_EQ(dialogs.GetActiveDialog(), dialog) << "the dialog under the video stays";
    EXPECT_NE(_engine->FindObjectOfType<ads::StandInAdPanel>(), nullptr);

    // Left alone, the video runs out, the reward is paid and the dialog leads on to the map. The
    // loop waits up to 15 seconds for that change of scene.
    for (int frame = 0; frame < 900 && _engine->ActiveSceneName() == board::kGamePlayScene; ++frame)
        _engine->Step(kFrame);
    EXPECT_EQ(inventory.GetInventoryItemCount(persistence::InventoryItemType::Coins),
              coinsBefore + 75);
    EXPECT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName) << "rewarded, it closed";
}

TEST_F(GameplayFlow, TheBackKeyAsksBeforeQuittingAndQuittingLosesTheLevel) {
    Start(1);
    board::Level& level = WaitForLevel();
    shell::DialogManager& dialogs = shell::DialogManager::Instance();
    engine::Input::ScriptBackKey();
    _engine->StepFrames(90, kFrame);
    ASSERT_NE(dynamic_cast<dialogs::QuitDialog*>(dialogs.GetActiveDialog()), nullptr);
    EXPECT_EQ(_engine->ActiveSceneName(), board::kGamePlayScene);

    const board::Cell* cell = GroupCell(level);
    ASSERT_NE(cell, nullptr);
    // Aimed at a group that would blast on a free board, so a move count of 0 shows that the
    // dialog held the tap, not that the tap hit nothing.
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
    _engine->StepFrames(30, kFrame);
    EXPECT_EQ(level.MovesUserPerformed, 0) << "the board waits while the dialog is up";

    engine::Input::ScriptBackKey();
    _engine->StepFrames(60, kFrame);
    EXPECT_FALSE(dialogs.AreThereActiveDialogs()) << "the back key closed it";
    // Closing the question with the back key counts as a no, so the level goes on. Only the yes
    // button further down cancels it.
    EXPECT_FALSE(level.Cancelled);

    engine::Input::ScriptBackKey();
    _engine->StepFrames(90, kFrame);
    PressDialogButton("YesButton");
    _engine->StepFrames(90, kFrame);
    EXPECT_TRUE(level.Cancelled);
    auto* lost = dynamic_cast<dialogs::LostDialog*>(dialogs.GetActiveDialog());
    ASSERT_NE(lost, nullptr) << "the lost dialog follows once the question has gone";
    EXPECT_EQ(lost->LevelNo(), 1);
    PressDialogButton("CloseButton");
    _engine->StepFrames(90, kFrame);
    EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::VelmoraSceneManager::MapRoad());
    EXPECT_FALSE(dialogs.AreThereActiveDialogs());
}

TEST_F(GameplayFlow,
       OutOfMovesTheOfferIsBoughtOrDeclinedAndTheLostDialogsRetryRestartsTheLevelInPlace) {
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "bought" : "declined");
        NewEngine();
        // Not the free offer: that one wants a video.
        engine::Preferences::Instance().SetInt(dialogs::EgoDialog::KeyEgoCounter, 1);
        Start(2);
        board::Level& level = WaitForLevel();
        // The file's count is kept because the limit is lowered to 1, which makes the first tap
        // spend the last move. The level rebuilt later must show the file's count again and not
        // the 1.
        const int fileMoves = level.MaximumMovesAllowed;
        level.MaximumMovesAllowed = 1;
        const board::Cell* cell = GroupCell(level);
        ASSERT_NE(cell, nullptr);
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
        // Five seconds, for the blast and the fall to finish and the offer to open after them.
        _engine->StepFrames(300, kFrame);
        ASSERT_NE(
            dynamic_cast<dialogs::EgoDialog*>(shell::DialogManager::Instance().GetActiveDialog()),
            nullptr)
            << "the moves ran out: the offer";
        PressDialogButton(buy ? "BuyButton" : "CloseButton");
        _engine->StepFrames(120, kFrame);
        if (buy) {
            // The only move was spent before the offer came up, so what is left now is exactly
            // what the purchase added.
            EXPECT_EQ(level.MovesLeft(), board::Level::ExtraMoveCount);
            EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
            EXPECT_TRUE(board::TapListener::Instance()->AcceptsInput()) << "the level goes on";
            // The bought round ends here, since the checks after this need a level that was lost.
            continue;
        }
        ASSERT_NE(
            dynamic_cast<dialogs::LostDialog*>(shell::DialogManager::Instance().GetActiveDialog()),
            nullptr);
        const auto lostBuilder = engine::Handle<board::LevelBuilder>(Builder());
        PressDialogButton("RetryButton");
        _engine->StepFrames(90, kFrame);
        ASSERT_NE(dynamic_cast<dialogs::PrelevelDialog*>(
                      shell::DialogManager::Instance().GetActiveDialog()),
                  nullptr)
            << "a retry asks again before the level";
        EXPECT_TRUE(lostBuilder.IsAlive());
        // The scene's id and the builder's handle are both taken before the restart. Finding them
        // unchanged afterwards is what shows that the level was rebuilt and the scene not loaded
        // again.
        const int sceneId = _engine->ActiveSceneId();
        // Read just before play is pressed, so the one life missing at the end is the price of
        // this new start.
        const int livesBefore =
            persistence::LifeStatusHelper::Instance().CurrentLifeData().LivesCount;
        PressDialogButton("PlayButton");
        _engine->StepFrames(60, kFrame);
        board::Level& again = WaitForLevel();
        EXPECT_EQ(_engine->ActiveSceneId(), sceneId)
            << "no scene load: the level restarts in place";
        EXPECT_TRUE(lostBuilder.IsAlive());
        EXPECT_EQ(Builder(), lostBuilder.Get());
        EXPECT_EQ(again.LevelNo, 2);
        EXPECT_EQ(again.MovesUserPerformed, 0);
        EXPECT_FALSE(again.Cancelled);
        EXPECT_EQ(again.MovesLeft(), fileMoves) << "the board is fresh, with the file's moves";
        EXPECT_EQ(MovesShown(), std::to_string(fileMoves));
        EXPECT_EQ(persistence::LifeStatusHelper::Instance().CurrentLifeData().LivesCount,
                  livesBefore - 1);
        EXPECT_EQ(board::LevelBuilder::LevelStartType(), board::LevelBuilder::LevelStart_TryAgain);
        // The cell is picked anew from the rebuilt level, because the one tapped earlier belongs
        // to the board that was lost.
        const board::Cell* fresh = GroupCell(again);
        ASSERT_NE(fresh, nullptr);
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(fresh->GetFrozenPosition().XY()));
        _engine->StepFrames(30, kFrame);
        EXPECT_EQ(again.MovesUserPerformed, 1) << "the rebuilt board takes taps";
    }
}

TEST_F(GameplayFlow, AFirstStartSwitchesSoundOnAndTheSwitchesReachTheAudioManager) {
    // No scene is registered and no frame is stepped: the settings are read as a new player has
    // them, right after the audio starts.
    StartAudio();
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    EXPECT_TRUE(settings.IsFxEnabled());
    EXPECT_TRUE(settings.IsMusicEnabled());
    EXPECT_TRUE(shell::AudioManager::FxEnabled());
    EXPECT_TRUE(shell::AudioManager::MusicEnabled());
    // The audio manager is asked directly after these two calls, with no frame in between, so a
    // switch has to reach it at once.
    settings.SetFxEnabled(false);
    settings.SetMusicEnabled(false);
    EXPECT_FALSE(shell::AudioManager::FxEnabled());
    EXPECT_FALSE(shell::AudioManager::MusicEnabled());
}

TEST_F(GameplayFlow, LevelOneHasItsMusicAndATapsBlastIsHeardOnce) {
    constexpr int kMaxFrames = 600;
    Start(1);  // its services include the audio manager
    // Ends with the first music clip. The check that follows wants exactly one entry, so a track
    // started twice in that frame would fail it.
    for (int frame = 0; frame < kMaxFrames && Played("music").empty(); ++frame)
        _engine->Step(kFrame);
    EXPECT_EQ(Played("music"), std::vector<std::string>{"music_gaming"});
    (void)WaitForLevel();
    board::LevelBuilder* builder = Builder();
    ASSERT_TRUE(builder != nullptr && builder->CurrentLevel() != nullptr);
    board::Level& level = *builder->CurrentLevel();
    const board::Cell* target = GroupCell(level);
    ASSERT_NE(target, nullptr) << "level 1 starts with a group to tap";
    // The list holds every effect since the run began, so the tap's own sounds are those past its
    // earlier size. With 2 entries before and 3 after, only the third is compared.
    const std::vector<std::string> before = Played("effect");
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(target->GetFrozenPosition().XY()));
    _engine->StepFrames(30, kFrame);
    ASSERT_EQ(level.MovesUserPerformed, 1);
    // One blast sound for the whole group, however many cubes it took.
    const std::vector<std::string> after = Played("effect");
    // Guards the range built below, whose start would lie past its end if the list had become
    // shorter.
    ASSERT_GE(after.size(), before.size());
    EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(before.size()),
                                       after.end()),
              std::vector<std::string>{"ClassicExplode"});
}

// The run's first frame draws before the player's data is opened (a first run copies the
// database and syncs it); the start scene brings it up right after.
TEST_F(GameplayFlow, TheFirstFrameLeavesTheDatabaseAlone) {
    Start(std::nullopt);
    // A step of zero seconds runs and draws a frame without moving game time on.
    _engine->Step(0.0f);
    EXPECT_FALSE(std::filesystem::exists(_player->DatabasePath()))
        << "the first frame placed or opened the database";
    _engine->StepFrames(5, kFrame);
    EXPECT_TRUE(std::filesystem::exists(_player->DatabasePath()));
}

// The bot plays until its tap number `taps`; false when the level went first.
bool PlayTaps(engine::Engine& engine, int taps) {
    // A new bot for each call, so nothing it may remember of one level is carried into the next.
    board::AutoplayBot bot;
    int made = 0;
    // Gives up after 3000 frames, 50 seconds, and then returns false as well if the taps were not
    // all made.
    for (int frame = 0; frame < 3000 && made < taps; ++frame) {
        // The builder and its level are looked up in every frame, since the step at the end of the
        // loop can replace or remove them.
        auto* builder = engine.FindObjectOfType<board::LevelBuilder>();
        board::Level* level = builder != nullptr ? builder->CurrentLevel() : nullptr;
        if (level == nullptr || level->CurrentGrid == nullptr) return false;
        // The bot looks at the board first and the step then lets its tap act. The loop therefore
        // ends one step after the last tap, and a caller that steps 3 more frames leaves 4 steps
        // after it.
        if (bot.AfterFrame(*level, *level->CurrentGrid)) ++made;
        engine.Step(kFrame);
    }
    return made == taps;
}

// Returns without a word when 600 frames pass and the scene has not come, so the caller checks the
// scene itself. Being the current scene is not enough: loading must be over too.
void StepUntilScene(engine::Engine& engine, shell::Scenes scene) {
    for (int frame = 0; frame < 600; ++frame) {
        engine.Step(kFrame);
        if (!shell::VelmoraSceneManager::IsInLoading() &&
            shell::VelmoraSceneManager::CurrentScene() == scene) {
            return;
        }
    }
}

// Under the sanitizers, a flight, growth, swing or routine that outlives its board is read after
// the scene that owned it went; the level played next must not see what the last one left.
TEST_F(GameplayFlow, LeavingALevelWhileItsObstaclesMoveLeavesNothingBehind) {
    // Ducks, the giant pinata, cans, soda, the giant duck, the magic hat, jelly and fish.
    constexpr int kLevels[] = {26, 27, 28, 29, 30, 31, 36, 37};
    // Frames after the bot's tap at which the player leaves: mid-blast, mid-fall or mid-flight.
    constexpr int kLeaveAfterFrames[] = {3, 20};
    // Eight levels and two moments of leaving make sixteen runs. Each has its own engine and is
    // seeded with its level number, so a failure named by the trace can be played again.
    for (const int levelNo : kLevels) {
        for (const int leaveAfter : kLeaveAfterFrames) {
            SCOPED_TRACE("level " + std::to_string(levelNo) + ", left " +
                         std::to_string(leaveAfter) + " frames after a tap");
            NewEngine();
            engine::SeedRandom(static_cast<std::uint32_t>(levelNo));
            // Made before Start and kept to the end of the round, so it also gathers what is
            // logged during the load, the stay on the map and the second play.
            const engine::LogCapture log;
            Start(levelNo);
            WaitForLevel();
            // The moment of leaving is measured from the third tap. A level that ends before it
            // offers no such moment, and the round is passed over.
            if (!PlayTaps(*_engine, 3)) continue;
            _engine->StepFrames(leaveAfter, kFrame);

            // Goes to the map straight through the scene manager, with no dialog in between that
            // would give the moving pieces time to come to rest.
            shell::VelmoraSceneManager::Load(shell::Scenes::Map);
            StepUntilScene(*_engine, shell::Scenes::Map);
            EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::Scenes::Map);
            _engine->StepFrames(60, kFrame);

            shell::VelmoraSceneManager::Load(shell::Scenes::GamePlay);
            WaitForLevel();
            // One tap is enough to show that the board built after the return can be played. The
            // 120 frames after it let its effects run before the log is read.
            EXPECT_TRUE(PlayTaps(*_engine, 1));
            _engine->StepFrames(120, kFrame);
            // An error line fails the test without stopping it, so all the lines of the round are
            // reported, each under the level and frame count of its trace.
            for (const engine::LogLine& line : log.Lines()) {
                if (line.level == engine::LogLevel::Error) ADD_FAILURE() << line.text;
            }
        }
    }
}

}  // namespace
}  // namespace app
