/*
 * Plays the way into a level headlessly, from saved progress to a board that takes taps, and
 * checks lives, stock, dialogs and scene on the way. Player data is written before the game
 * starts; then a level is opened on the map, buttons are pressed by name and fixed frame steps
 * move time on. The fixture holds the engine, while the map, the dialogs and the player's stock
 * are reached through singletons, so the order matters: data, start, dialog, play, banner gone,
 * board. Two tests go straight into level 1 and skip the map.
 */
#include "ads/stand_in_ad_screen.h"
#include "app/command_line.h"
#include "app/scene_setup.h"
#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/match_group.h"
#include "dialogs/goals_banner/goals_banner_dialog.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/prelevel/prelevel_rules.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/out_of_lives_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/board/shadow_of.h"
#include "fixtures/tutorials/end_tutorial.h"
#include "map/map_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/shop_config_data.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/scenes/velmora_scene_manager.h"
#include "tutorials/prelevel_tutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

namespace app {
namespace {

using persistence::InventoryItemType;

// Time moves only by stepping, so a frame count is a duration: 120 frames are 2 seconds, 600 are
// 10.
constexpr float kFrame = 1.0f / 60.0f;

// From the map through the pre-level dialog into a level, as the app runs it, headless.
class LevelStart : public test::AppRunTest {
protected:
    // The base fixture is set up first, then every test gets a new engine. No scene is registered
    // yet, which leaves a test free to write player data before Start runs.
    void SetUp() override {
        AppRunTest::SetUp();
        _engine = std::make_unique<engine::Engine>();
    }

    // The same options go to the scene registration and to the run, so both see the same level. A
    // number leads straight into that level; nullopt is what StartOnTheMap passes to land on the
    // map.
    void Start(std::optional<int> level) {
        Options options;
        options.level = level;
        RegisterScenes(*_engine, options);
        StartRun(*_engine, options);
    }
    // A player with `won` levels won starts the game and lands on the map.
    void StartOnTheMap(int won) {
        // Wins are saved before the game starts, level by level from 1, so the map is built with
        // them in place. With 6 won, levels 1 to 6 are stored and 7 is the next to play.
        for (int levelNo = 1; levelNo <= won; ++levelNo)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 1, 0));
        Start(std::nullopt);
        // The manager may not exist during the first frames, hence the null test. Being ready is
        // not enough while the scene is still loading, so both are waited for; the assertion after
        // it catches a wait that ran out.
        StepUntil([] {
            const map::MapManager* map = map::MapManager::Instance();
            return map != nullptr && map->IsMapReady() &&
                   !shell::VelmoraSceneManager::IsInLoading();
        });
        ASSERT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::Scenes::Map);
        _engine->StepFrames(120, kFrame);  // the map's own flow
    }
    // The condition is tested before each step, so one that already holds costs no frame. After
    // maxFrames, 20 seconds by default, the wait ends without a failure, so callers check
    // afterwards what they waited for.
    template <class Done>
    void StepUntil(Done done, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame)
            _engine->Step(kFrame);
    }
    // Looks the builder up afresh on every call, so it can be polled across a scene change. Null
    // means either no builder or a builder without a level, which is also how tests tell that no
    // level is open.
    board::Level* CurrentLevel() {
        auto* builder = _engine->FindObjectOfType<board::LevelBuilder>();
        return builder != nullptr ? builder->CurrentLevel() : nullptr;
    }
    // Needs the map to be up, as the manager is used without a null test. The dialog gets 90
    // frames, 1.5 seconds, to become the active one; the answer is null when none is active or
    // another kind is on top.
    dialogs::PrelevelDialog* OpenLevel(int levelNo) {
        map::MapManager::Instance()->OnLevelStopClick(levelNo);
        _engine->StepFrames(90, kFrame);
        return dynamic_cast<dialogs::PrelevelDialog*>(
            shell::DialogManager::Instance().GetActiveDialog());
    }
    // Two frames let the press take effect but are too few for a dialog or scene to change, so
    // tests that expect one step or wait further.
    void Press(std::string_view name) {
        test::PressDialogButton(name);
        _engine->StepFrames(2, kFrame);
    }
    static int Lives() {
        return persistence::LifeStatusHelper::Instance().CurrentLifeData().LivesCount;
    }
    // Counts what lies on the board at this moment, including special items the level brought
    // itself. Tests therefore compare with an earlier count or allow for extras.
    static int Count(board::Level& level, board::ItemType type) {
        int count = 0;
        for (board::Cell* cell : level.CurrentGrid->WalkOnExistings()) {
            const board::Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
            if (item != nullptr && item->GetItemType() == type) ++count;
        }
        return count;
    }
};

TEST_F(LevelStart, TheMapsLevelButtonOpensThePreLevelDialogWhosePlayStartsTheLevelForOneLife) {
    StartOnTheMap(1);
    // Read before the dialog opens, so the one number serves both checks: unchanged by opening,
    // one less after playing.
    const int lives = Lives();
    dialogs::PrelevelDialog* dialog = OpenLevel(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->LevelNo(), 2);
    EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::Scenes::Map);
    EXPECT_EQ(Lives(), lives) << "opening the dialog costs nothing";

    Press("PlayButton");
    StepUntil([this] { return CurrentLevel() != nullptr; });
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(CurrentLevel()->LevelNo, 2);
    EXPECT_EQ(board::LevelBuilder::LevelStartType(), board::LevelBuilder::LevelStart_Map);
    // The count is read 10 seconds into the level, so a second life taken during that time would
    // fail the check as well.
    _engine->StepFrames(600, kFrame);
    EXPECT_EQ(Lives(), lives - 1);
}

// Fresh from six wins with no booster, level 7's dialog hands out the first ones with a note
// over it pointing at them; a tap on the note sends it away and leaves the dialog.
TEST_F(LevelStart, LevelSevensDialogGivesTheFirstBoostersWithANoteThatATapSendsAway) {
    StartOnTheMap(6);
    dialogs::PrelevelDialog* dialog = OpenLevel(7);
    ASSERT_NE(dialog, nullptr);
    // The player starts without boosters, so the stock now equals exactly what the dialog handed
    // out.
    EXPECT_EQ(persistence::InventoryHelper::Instance().GetItemAmount(
                  persistence::InventoryItemType::Rocket),
              dialogs::prelevel::kFirstBoostersAmount);
    auto* note = _engine->FindObjectOfType<tutorials::PrelevelTutorial>();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->IsInteractable());
    // The tap is expected to destroy the note, after which the plain pointer may no longer be
    // used. The handle can still be asked whether the note lives.
    const engine::Handle<tutorials::PrelevelTutorial> handle(*note);
    engine::Input::ScriptTap(
        engine::MainCamera().WorldToScreen(note->Content->transform().Position().XY()));
    _engine->StepFrames(3, kFrame);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(shell::DialogManager::Instance().GetActiveDialog(), dialog) << "the dialog stays";
}

// The map's last button opens a level of its own like the first ones: no notice, a board.
TEST_F(LevelStart, TheLastLevelsButtonStartsItsOwnBoard) {
    StartOnTheMap(449);
    dialogs::PrelevelDialog* dialog = OpenLevel(450);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->LevelNo(), 450);
    Press("PlayButton");
    StepUntil([this] { return CurrentLevel() != nullptr; });
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(CurrentLevel()->LevelNo, 450);
    ASSERT_NE(CurrentLevel()->CurrentGrid, nullptr);
    // A grid that exists could still be empty, so its cells are counted too.
    int cells = 0;
    for (board::Cell* cell : CurrentLevel()->CurrentGrid->WalkOnExistings())
        cells += cell != nullptr ? 1 : 0;
    EXPECT_GT(cells, 0);
    // Five more seconds in the level show that it stays open and does not fall back to the map.
    _engine->StepFrames(300, kFrame);
    EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::Scenes::GamePlay);
    EXPECT_FALSE(map::MapManager::LevelNotReady());
}

TEST_F(LevelStart, WithoutALifeThePreLevelPlayShowsTheOutOfLivesDialogAndTheMapStays) {
    StartOnTheMap(1);
    // UseLife answers false once no life is left, so the empty loop drains them all whatever the
    // starting number. It runs before the play button is pressed, since that press is what meets
    // the missing life.
    while (persistence::LifeStatusHelper::Instance().UseLife()) {
    }
    ASSERT_NE(OpenLevel(2), nullptr);
    Press("PlayButton");
    _engine->StepFrames(90, kFrame);
    EXPECT_NE(dynamic_cast<dialogs::OutOfLivesDialog*>(
                  shell::DialogManager::Instance().GetActiveDialog()),
              nullptr);
    // Two further seconds give a level that was wrongly started time to show up before the scene
    // is checked.
    _engine->StepFrames(120, kFrame);
    EXPECT_EQ(shell::VelmoraSceneManager::CurrentScene(), shell::Scenes::Map);
    EXPECT_EQ(CurrentLevel(), nullptr);
}

TEST_F(LevelStart, ChosenBoostersArePlacedOnceTheBannerHasGoneAndPaidForOnce) {
    StartOnTheMap(6);
    persistence::InventoryHelper& stock = persistence::InventoryHelper::Instance();
    // Fixed amounts make the later checks exact: two rockets, one chosen, one left. They are set
    // before the dialog opens, so it shows this stock.
    ASSERT_TRUE(stock.SetItemAmount(InventoryItemType::Rocket, 2, false));
    ASSERT_TRUE(stock.SetItemAmount(InventoryItemType::Bomb, 0, false));
    ASSERT_TRUE(stock.SetItemAmount(InventoryItemType::DiscoBall, 0, false));
    ASSERT_NE(OpenLevel(7), nullptr);
    Press("Booster0");
    Press("PlayButton");
    StepUntil([this] { return CurrentLevel() != nullptr; });
    board::Level* level = CurrentLevel();
    ASSERT_NE(level, nullptr);
    // The baseline is taken while the banner is still up, before the chosen rocket lands, because
    // the board may hold rockets of its own.
    const int rockets = Count(*level, board::ItemType::Rocket);
    ASSERT_NE(dialogs::GoalsBannerDialog::Instance(), nullptr);
    EXPECT_EQ(stock.GetItemAmount(InventoryItemType::Rocket), 2)
        << "nothing placed under the banner";

    StepUntil([] { return dialogs::GoalsBannerDialog::Instance() == nullptr; });
    _engine->StepFrames(120, kFrame);
    EXPECT_EQ(Count(*level, board::ItemType::Rocket), rockets + 1);
    EXPECT_EQ(stock.GetItemAmount(InventoryItemType::Rocket), 1);
    // The selection must be used up with the placing; left over, it could be placed and paid for
    // again.
    EXPECT_TRUE(dialogs::PrelevelDialog::LatestSelectedItems().empty());
    _engine->StepFrames(300, kFrame);
    EXPECT_EQ(stock.GetItemAmount(InventoryItemType::Rocket), 1) << "spent once";
}

TEST_F(LevelStart, ABoosterWithNoStockIsBoughtFromItsPlusAndComesBackChosen) {
    StartOnTheMap(8);
    persistence::InventoryHelper& stock = persistence::InventoryHelper::Instance();
    ASSERT_TRUE(stock.SetItemAmount(InventoryItemType::Bomb, 0, false));
    ASSERT_TRUE(stock.SetItemAmount(InventoryItemType::Coins, 1000, false));
    dialogs::PrelevelDialog* dialog = OpenLevel(9);
    ASSERT_NE(dialog, nullptr);
    // Index 1 is the bomb in the dialog, and with a stock of 0 its counter reads "+" in place of a
    // number. Pressing it then leads to the purchase instead of a selection.
    EXPECT_EQ(dialog->Boosters[1]->CountText->Text(), "+");
    Press("Booster1");
    _engine->StepFrames(90, kFrame);
    ASSERT_NE(dynamic_cast<dialogs::BuyResourcesDialog*>(
                  shell::DialogManager::Instance().GetActiveDialog()),
              nullptr);
    Press("BuyButton");
    _engine->StepFrames(150, kFrame);
    // Amount and price come from the shop's own package, so the checks follow a change in its
    // configuration. The 1000 coins set above must cover the price.
    const persistence::Package bombs =
        persistence::ShopConfigData::GetBoosterPackage(InventoryItemType::Bomb);
    EXPECT_EQ(stock.GetItemAmount(InventoryItemType::Bomb), bombs.Count);
    EXPECT_EQ(stock.GetItemAmount(InventoryItemType::Coins), 1000 - bombs.CostInCoins);
    // The same dialog object has to be on top again, not a new one, which is why the pointer from
    // before the purchase is still used below.
    ASSERT_EQ(shell::DialogManager::Instance().GetActiveDialog(), dialog) << "back to the level";
    EXPECT_TRUE(dialog->Boosters[1]->IsSelected()) << "bought, it is chosen";
}

TEST_F(LevelStart, TheFreeBoosterVideoStartsTheLevelWithOneRandomBoosterPaidByTheVideo) {
    StartOnTheMap(8);
    persistence::InventoryHelper& stock = persistence::InventoryHelper::Instance();
    // With all three stocks at zero, a placed booster cannot have come from the stock, and the sum
    // at the end must still be zero.
    for (const auto type :
         {InventoryItemType::Rocket, InventoryItemType::Bomb, InventoryItemType::DiscoBall})
        ASSERT_TRUE(stock.SetItemAmount(type, 0, false));
    ASSERT_NE(OpenLevel(9), nullptr);
    Press("FreeBoosterButton");
    _engine->StepFrames(10, kFrame);
    ASSERT_TRUE(ads::StandInAdPanel::AnyShowing()) << "the video plays";
    // The video plays before the level loads, so the wait is raised from 1200 to 1800 frames, 30
    // seconds.
    StepUntil([this] { return CurrentLevel() != nullptr; }, 60 * 30);
    ASSERT_NE(CurrentLevel(), nullptr) << "watched, the level starts";
    board::Level* level = CurrentLevel();
    StepUntil([] { return dialogs::GoalsBannerDialog::Instance() == nullptr; });
    _engine->StepFrames(120, kFrame);
    // The booster is picked at random, so all three kinds are added up. At least one is asked for,
    // not exactly one, since the level may bring some itself.
    const int placed = Count(*level, board::ItemType::Rocket) +
                       Count(*level, board::ItemType::Bomb) +
                       Count(*level, board::ItemType::DiscoBall);
    EXPECT_GE(placed, 1) << "one special item on the board";
    EXPECT_EQ(stock.GetItemAmount(InventoryItemType::Rocket) +
                  stock.GetItemAmount(InventoryItemType::Bomb) +
                  stock.GetItemAmount(InventoryItemType::DiscoBall),
              0)
        << "the free one costs nothing from the stock";
}

TEST_F(LevelStart, ChosenBoostersShowTheirShadowWhereTheCubeBelowTakesIt) {
    StartOnTheMap(6);
    persistence::InventoryHelper& stock = persistence::InventoryHelper::Instance();
    // No rocket in stock and one each of the other two, so the two buttons pressed below account
    // for both special items counted at the end.
    ASSERT_TRUE(stock.SetItemAmount(InventoryItemType::Rocket, 0, false));
    ASSERT_TRUE(stock.SetItemAmount(InventoryItemType::Bomb, 1, false));
    ASSERT_TRUE(stock.SetItemAmount(InventoryItemType::DiscoBall, 1, false));
    ASSERT_NE(OpenLevel(7), nullptr);
    Press("Booster1");
    Press("Booster2");
    Press("PlayButton");
    StepUntil([this] { return CurrentLevel() != nullptr; });
    StepUntil([] { return dialogs::GoalsBannerDialog::Instance() == nullptr; });
    _engine->StepFrames(120, kFrame);
    board::Level* level = CurrentLevel();
    ASSERT_NE(level, nullptr);
    int specials = 0;
    int shown = 0;
    for (const board::Cell* cell : level->CurrentGrid->WalkOnExistings()) {
        const board::Item* item = cell->CurrentItem();
        if (item == nullptr || !item->IsSpecialItem()) continue;
        ++specials;
        const board::Cell* below = cell->JustBelowCell();
        // A shadow needs a cell below, an item in it, and an item that takes shadows. A special
        // item with no cell or an empty one beneath it must show none.
        const bool takes =
            below != nullptr && below->HasItem() && below->CurrentItem()->CanShadowDrop();
        EXPECT_EQ(test::ShadowShown(*item), takes) << cell->ToString();
        shown += test::ShadowShown(*item) ? 1 : 0;
    }
    EXPECT_EQ(specials, 2);
    // The comparison in the loop would also hold if neither item had a shadow, so at least one
    // must really be shown.
    EXPECT_GT(shown, 0) << "one stands over a cube at least";
}

TEST_F(LevelStart, TheBoardTakesNoTapWhileTheGoalsBannerShowsAndDoesOnceItHasGone) {
    Start(1);
    StepUntil([this] { return CurrentLevel() != nullptr; });
    _engine->StepFrames(60, kFrame);
    board::Level* level = CurrentLevel();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(dialogs::GoalsBannerDialog::Instance(), nullptr) << "the level opens with it";
    const board::Cell* cell = test::GroupCell(*level);
    ASSERT_NE(cell, nullptr);
    // The cell is captured by reference, so once it is picked anew further down, the same lambda
    // taps the new one.
    const auto tap = [&] {
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
        _engine->StepFrames(30, kFrame);
    };
    tap();
    EXPECT_EQ(level->MovesUserPerformed, 0);
    _engine->StepFrames(60, kFrame);
    tap();
    EXPECT_EQ(level->MovesUserPerformed, 0) << "a new player cannot tap it away either";

    // Waits until no dialog at all is active, not just the banner, as another one could also keep
    // taps from the board.
    StepUntil([] { return !shell::DialogManager::Instance().AreThereActiveDialogs(); });
    EXPECT_EQ(dialogs::GoalsBannerDialog::Instance(), nullptr);
    test::EndRunningTutorial();
    // The group is looked up again because the board may have changed since the first pick. This
    // tap must count as a move, which also shows that the earlier zeros came from the banner.
    cell = test::GroupCell(*level);
    ASSERT_NE(cell, nullptr);
    tap();
    EXPECT_EQ(level->MovesUserPerformed, 1);
}

TEST_F(LevelStart, AReturningPlayersTapSendsTheGoalsBannerOffAndTheBoardTakesTapsAtOnce) {
    StartOnTheMap(3);
    ASSERT_NE(OpenLevel(4), nullptr);
    Press("PlayButton");
    StepUntil([] { return dialogs::GoalsBannerDialog::Instance() != nullptr; });
    _engine->StepFrames(60, kFrame);  // past the moment its tap area opens
    ASSERT_NE(dialogs::GoalsBannerDialog::Instance(), nullptr);
    // Its tap area covers the screen: a tap anywhere, here on the board's middle.
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen({0.0f, 0.0f}));
    // Gone well before the 4.2 s it takes unskipped.
    int frames = 0;
    // The condition counts its own calls, one more than the steps taken. Under 60 calls means at
    // most 58 steps, just under a second; a banner that never left would reach 1200 and fail.
    StepUntil([&frames] {
        ++frames;
        return !shell::DialogManager::Instance().AreThereActiveDialogs();
    });
    EXPECT_LT(frames, 60) << "it leaves within a second of the tap";
    EXPECT_EQ(dialogs::GoalsBannerDialog::Instance(), nullptr);
    test::EndRunningTutorial();
    board::Level* level = CurrentLevel();
    ASSERT_NE(level, nullptr);
    const board::Cell* cell = test::GroupCell(*level);
    ASSERT_NE(cell, nullptr);
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
    _engine->StepFrames(30, kFrame);
    EXPECT_EQ(level->MovesUserPerformed, 1);
}

TEST_F(LevelStart, ALevelLeftWhileItsBannerMovesLeavesCleanly) {
    Start(1);
    StepUntil([] { return dialogs::GoalsBannerDialog::Instance() != nullptr; });
    // The wait above ends as soon as the banner exists; 100 more frames, about 1.7 seconds, bring
    // the test into its run before the scene is changed.
    _engine->StepFrames(100, kFrame);
    shell::VelmoraSceneManager::Load(shell::VelmoraSceneManager::MapRoad());
    // Ten seconds let the map load and give anything left running from the banner time to act on
    // objects that went with the level. After that neither banner, level nor dialog may remain.
    _engine->StepFrames(600, kFrame);
    EXPECT_EQ(dialogs::GoalsBannerDialog::Instance(), nullptr);
    EXPECT_EQ(CurrentLevel(), nullptr);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
}

}  // namespace
}  // namespace app
