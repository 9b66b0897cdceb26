/*
 * Loads the map scene on a prepared player and checks what its lives, coin and chest displays
 * show. A test changes the player's data or the manual clock, steps frames so the displays can
 * react, then reads label texts and states. Player data that the scene must start with is set
 * before the load. The persistence helpers, the dialog manager and the input are shared instances,
 * so the fixture resets the input around each test and the dialogs before each load.
 */
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "engine/storage/preferences.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/map/above_map_dialogs.h"
#include "map/displays/map_chest_display.h"
#include "map/displays/map_coins_display.h"
#include "map/displays/map_lives_display.h"
#include "map/scene/map_scene.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/pools/object_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace map {
namespace {

using namespace std::chrono_literals;
using persistence::InventoryItemType;

// Sixty frames make a second, so the 62 frames used below are just over one.
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::string_view kScene = "NewMapScene";

// The map alone on a first-run player with a manual clock.
class MapDisplays : public test::AppRunTest {
protected:
    void SetUp() override {
        AppRunTest::SetUp();
        test::RegisterAboveMapStandIns();
        // Input state is static: without this reset, and the one in TearDown, a scripted tap could
        // reach the next test.
        engine::Input::Reset();
        persistence::InventoryHelper::Instance().SetInitialValues();  // 300 coins, 5 lives
        _engine = std::make_unique<engine::Engine>();
        _engine->RegisterScene(std::string(kScene), [] { BuildMapScene({}); });
    }
    void TearDown() override {
        engine::Input::Reset();
        AppRunTest::TearDown();
    }

    void Open() {
        shell::DialogManager::Instance().Reset();
        (void)_engine->LoadScene(kScene);
        // A second and a half, enough for the map's flow to open a chest that is due.
        _engine->StepFrames(90, kFrame);
    }
    // Moves the device clock and gives the display the second it waits between looks.
    void Pass(std::chrono::seconds by) {
        // The clock moves before the frames, so the display's next look already sees the new time.
        // Stepping frames does not move this clock, which is why the tests can expect exact
        // seconds.
        _player->Clock().Advance(by);
        _engine->StepFrames(62, kFrame);
    }
    // Saves levels 1 to `levels`, which makes the one after them the next to play: Win(19) leads
    // to level 20. A failed ASSERT leaves only this helper, not the test that called it.
    static void Win(int levels) {
        for (int levelNo = 1; levelNo <= levels; ++levelNo)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 3, 2));
    }

    template <class T>
    T& Find() {
        // Needs a loaded scene that holds a T. The check is an EXPECT because ASSERT cannot be
        // used in a function that returns a value.
        T* found = _engine->FindObjectOfType<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    std::string Timer() { return Find<MapLivesDisplay>().LivesTimer->Text(); }
    std::string Count() { return Find<MapLivesDisplay>().LivesCount->Text(); }
    std::string Coins() { return Find<MapCoinsDisplay>().CoinText->Text(); }
    void Tap(const engine::GameObject& object) {
        // Scripted taps are in screen coordinates, so the object's world position goes through the
        // camera first. The frames after it give the tap time to be handled.
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(object.transform().Position().XY()));
        _engine->StepFrames(4, kFrame);
    }
};

TEST_F(MapDisplays, TheLivesCountdownFollowsTheClockToTheNextLife) {
    persistence::LifeStatusHelper& lives = persistence::LifeStatusHelper::Instance();
    Open();
    EXPECT_EQ(Find<MapLivesDisplay>().Mode(), LivesDisplayMode::Full);
    EXPECT_EQ(Timer(), "Full");
    EXPECT_EQ(Count(), "5");
    EXPECT_FALSE(Find<MapLivesDisplay>().AddLivesButton->ActiveSelf());

    ASSERT_TRUE(lives.UseLife());
    // No time passes, but the display gets the frames it needs to notice the spent life.
    Pass(0s);
    EXPECT_EQ(Find<MapLivesDisplay>().Mode(), LivesDisplayMode::TimeLeft);
    EXPECT_EQ(Timer(), "30:00");
    EXPECT_EQ(Count(), "4");
    EXPECT_TRUE(Find<MapLivesDisplay>().AddLivesButton->ActiveSelf());

    // 30:00 less 10:05 leaves 19:55, and a further 19:54 leaves one second. The last Pass lands
    // exactly on the thirty minutes, where the life must already be back.
    Pass(10min + 5s);
    EXPECT_EQ(Timer(), "19:55");
    Pass(19min + 54s);
    EXPECT_EQ(Timer(), "00:01");
    EXPECT_EQ(Count(), "4");
    Pass(1s);
    EXPECT_EQ(Timer(), "Full") << "the life came back on the boundary";
    EXPECT_EQ(Count(), "5");
}

TEST_F(MapDisplays, AClockSetBackNeverShowsANegativeCountdown) {
    persistence::LifeStatusHelper& lives = persistence::LifeStatusHelper::Instance();
    Open();
    ASSERT_TRUE(lives.UseLife());
    ASSERT_TRUE(lives.UseLife());
    Pass(5min);
    EXPECT_EQ(Timer(), "25:00");
    // Five minutes forward and 5:20 back put the clock 20 seconds before the lives were spent.
    // Without a cap the timer would read 30:20.
    Pass(-(5min + 20s));  // a little before the life was spent: within the clock's tolerance
    EXPECT_EQ(Timer(), "30:00") << "never more than a whole period";
    EXPECT_EQ(Count(), "3");
    // After so large a jump the exact time is left open; only its format and its limits are
    // checked, over three of the display's looks.
    _player->Clock().Advance(-2h);
    for (int second = 0; second < 3; ++second) {
        _engine->StepFrames(62, kFrame);
        const std::string shown = Timer();
        SCOPED_TRACE(shown);
        EXPECT_EQ(shown.find('-'), std::string::npos);
        // The comparison below is between strings, which orders times correctly only while both
        // have the form MM:SS. The length check also rules out "Full".
        ASSERT_EQ(shown.size(), 5u);
        EXPECT_LE(shown, "30:00");
        EXPECT_LE(std::stoi(Count()), 3) << "no life is gained by moving the clock";
    }
}

TEST_F(MapDisplays, UnlimitedLivesShowTheirImageAndATimerWithHours) {
    // The amount is in hours: 2 shows as 02:00:00. It is added before the load, so the display has
    // to start in this mode.
    persistence::LifeStatusHelper::Instance().AddUnlimitedLife(2);
    Open();
    EXPECT_EQ(Find<MapLivesDisplay>().Mode(), LivesDisplayMode::Unlimited);
    EXPECT_TRUE(Find<MapLivesDisplay>().UnlimitedLifeImage->ActiveSelf());
    EXPECT_EQ(Timer(), "02:00:00");
    Pass(61s);
    EXPECT_EQ(Timer(), "01:58:59");
}

TEST_F(MapDisplays, TheAddLivesButtonOpensOneDialogAndNothingWithFullLives) {
    Open();
    MapLivesDisplay& display = Find<MapLivesDisplay>();
    // Called directly because the button is hidden while lives are full, so there is nothing to
    // tap.
    display.AddLifes();
    _engine->StepFrames(30, kFrame);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs()) << "five lives";

    ASSERT_TRUE(persistence::LifeStatusHelper::Instance().UseLife());
    Pass(0s);
    Tap(*display.AddLivesButton.Get());
    _engine->StepFrames(60, kFrame);
    EXPECT_TRUE(display.HasActiveDialog());
    shell::Dialog* first = shell::DialogManager::Instance().GetActiveDialog();
    // Lives and coins share one guard: while the lives dialog is up, asking for coins must leave
    // that same dialog active.
    display.AddCoins();
    EXPECT_EQ(shell::DialogManager::Instance().GetActiveDialog(), first) << "one at a time";

    // Closed through the manager and not by a button of the dialog, so the guard has to clear
    // without help from the display's own buttons. Otherwise the AddCoins below would open
    // nothing.
    shell::DialogManager::Instance().CloseCurrentDialog();
    _engine->StepFrames(90, kFrame);
    EXPECT_FALSE(display.HasActiveDialog()) << "however it closed";
    display.AddCoins();
    _engine->StepFrames(30, kFrame);
    EXPECT_TRUE(display.HasActiveDialog());
}

TEST_F(MapDisplays, TheCoinCounterFollowsPurchasesSpendsAndCoinsStillFlying) {
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    Open();
    EXPECT_EQ(Coins(), "300");
    inventory.AddItemAmount(InventoryItemType::Coins, 250);
    _engine->StepFrames(2, kFrame);
    EXPECT_EQ(Coins(), "550");
    ASSERT_TRUE(inventory.SpendItemIfPossible(InventoryItemType::Coins, 100));
    _engine->StepFrames(2, kFrame);
    EXPECT_EQ(Coins(), "450");

    // Delayed coins are already in the inventory but held back from the label: 450 less 30 shows
    // 420. Each landing releases its share, 20 and then 10, until nothing is held back and 450
    // shows again.
    inventory.SetDelayedCoins(30);
    _engine->StepFrames(2, kFrame);
    EXPECT_EQ(Coins(), "420") << "coins on their way are not shown yet";
    Find<MapCoinsDisplay>().PlayHitAnimation(20);
    Find<MapCoinsDisplay>().PlayHitAnimation(10);
    _engine->StepFrames(2, kFrame);
    EXPECT_EQ(Coins(), "450");
    EXPECT_EQ(inventory.DelayedCoins(), 0);
}

TEST_F(MapDisplays, LandingCoinsSparkleFromAPoolOfFiveThatEachSparkleReturnsToAfterASecond) {
    Open();
    const engine::Prefab& sparkle = CoinCollectParticleTemplate();
    shell::ObjectPool& pool = shell::ObjectPool::Instance();
    // The pool is filled when the scene opens, before a coin has landed.
    EXPECT_EQ(pool.CountPooled(sparkle), MapCoinsDisplay::kCoinParticlePoolSize);
    MapCoinsDisplay& coins = Find<MapCoinsDisplay>();
    coins.PlayHitAnimation(1);
    coins.PlayHitAnimation(1);  // the same frame: one sparkle
    EXPECT_EQ(pool.CountSpawned(sparkle), 1);
    // Spaced two frames apart, each of these hits earns its own sparkle: one from the pair above
    // and three here make four, still within the pool.
    for (int i = 0; i < 3; ++i) {
        _engine->StepFrames(2, kFrame);
        coins.PlayHitAnimation(1);
    }
    EXPECT_EQ(pool.CountSpawned(sparkle), 4);
    const engine::GameObject* first = pool.GetSpawned(sparkle).front();
    EXPECT_TRUE(first->GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_NEAR(first->transform().Position().x, coins.CoinTransform->transform().Position().x,
                1e-4f);
    // Just over a second, so even the sparkle spawned last has had its full time. A full pool
    // afterwards shows that none was lost.
    _engine->StepFrames(62, kFrame);
    EXPECT_EQ(pool.CountSpawned(sparkle), 0) << "each back after a second";
    EXPECT_EQ(pool.CountPooled(sparkle), MapCoinsDisplay::kCoinParticlePoolSize);
}

TEST_F(MapDisplays, TheCoinCounterShowsAChangeWithoutWaitingForAnotherFrame) {
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    Open();
    // No frame runs after each change: a loop may sleep right after the frame that made it.
    inventory.AddItemAmount(InventoryItemType::Coins, 5);
    // 300 and 5 make 305, holding 5 back shows 300, and spending 100 shows 200.
    EXPECT_EQ(Coins(), "305");
    inventory.SetDelayedCoins(5);
    EXPECT_EQ(Coins(), "300");
    ASSERT_TRUE(inventory.SpendItemIfPossible(InventoryItemType::Coins, 100));
    EXPECT_EQ(Coins(), "200");
}

TEST_F(MapDisplays, TheStarChestCountsFlyingStarsInAndOpensOnTheLastOfTwenty) {
    // `stored` already includes the two stars still to land, so the label first steps back: 18
    // shows as 16, then 17 and 18 as they arrive.
    const struct {
        int stored;
        const char* before;
        const char* afterFirst;
        const char* afterLast;
        MapChestState end;
    } cases[] = {
        {18, "16/20", "17/20", "18/20", MapChestState::Collect},
        {20, "18/20", "19/20", "20/20", MapChestState::Open},
    };
    Win(15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(persistence::InventoryHelper::Instance().SetItemAmount(InventoryItemType::Stars,
                                                                           c.stored, false));
        // Set before the load, so the scene starts with two stars waiting.
        persistence::ChestHelper::Instance().StarCollectCount = 2;
        Open();
        StarChestDisplay& stars = Find<StarChestDisplay>();
        ASSERT_TRUE(stars.gameObject().ActiveSelf());
        EXPECT_EQ(stars.State(), MapChestState::Collect);
        stars.DecreaseStarCount(2);
        EXPECT_EQ(stars.CollectedStarCount->Text(), c.before);
        stars.IncreaseStarCount(false);
        EXPECT_EQ(stars.CollectedStarCount->Text(), c.afterFirst);
        // True marks the last star to land. The chest opens on it only when the count has reached
        // twenty; with 18 it stays in Collect.
        stars.IncreaseStarCount(true);
        EXPECT_EQ(stars.CollectedStarCount->Text(), c.afterLast);
        EXPECT_EQ(stars.State(), c.end);
    }
}

TEST_F(MapDisplays, TheStarChestStaysAwayBeforeLevelFifteen) {
    // One win short of the fifteen with which the test above finds the chest active. The display
    // still exists in the scene, only switched off.
    Win(14);
    Open();
    EXPECT_FALSE(Find<StarChestDisplay>().gameObject().ActiveSelf());
}

TEST_F(MapDisplays, TheNextLevelChestIsTheNextTenNotYetClaimed) {
    // `next` is the level to play and `claimed` the last chest level taken. At level 20 the chest
    // is 20 while only 10 is claimed, and 30 once 20 is claimed too.
    const struct {
        int next;
        int claimed;
        int level;
    } cases[] = {{20, 10, 20}, {20, 20, 30}, {24, 20, 30}, {1, 0, 10}, {9, 0, 10}, {31, 30, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.next << " after " << c.claimed);
        EXPECT_EQ(NextChestLevel(c.next, c.claimed), c.level);
    }
}

TEST_F(MapDisplays, ADueLevelChestOpensThroughTheFlowAndStaysOpenUntilTapped) {
    // Level 20 is now next and its chest is due. The scene is loaded by hand because the 90 frames
    // in Open would run past the moment before the chest opens.
    Win(19);
    shell::DialogManager::Instance().Reset();
    (void)_engine->LoadScene(kScene);
    _engine->StepFrames(10, kFrame);  // before the flow's first step
    PlimChestDisplay& chest = Find<PlimChestDisplay>();
    EXPECT_EQ(chest.State(), MapChestState::Collect) << "only the map's flow opens it";
    EXPECT_EQ(chest.level->Text(), "Level 20");
    _engine->StepFrames(80, kFrame);
    EXPECT_EQ(chest.State(), MapChestState::Open);

    // A second load with no click in between: the open state has to come from the stored key,
    // which OnClick then removes.
    Open();
    EXPECT_EQ(Find<PlimChestDisplay>().State(), MapChestState::Open) << "kept over map loads";
    Find<PlimChestDisplay>().OnClick();
    EXPECT_FALSE(engine::Preferences::Instance().HasKey(PlimChestDisplay::kOpenNotClickedKey));
    // Claims directly, without going through a dialog. That moves the chest on, so the refreshed
    // display offers level 30 and is closed again.
    Find<PlimChestDisplay>().ClaimCallback();
    Find<PlimChestDisplay>().UpdateDisplay();
    EXPECT_EQ(Find<PlimChestDisplay>().State(), MapChestState::Collect);
    EXPECT_EQ(Find<PlimChestDisplay>().level->Text(), "Level 30");
}

TEST_F(MapDisplays, AnOpenLevelChestPulsesForAWhileThenRestsSoTheMapMaySleep) {
    Win(19);
    Open();
    PlimChestDisplay& chest = Find<PlimChestDisplay>();
    ASSERT_EQ(chest.State(), MapChestState::Open);
    _engine->StepFrames(20, kFrame);
    EXPECT_LT(chest.transform().LocalScale().x, 1.0f) << "it pulses";
    // The whole glow, loops times seconds at 60 frames each, with ten frames to spare. A pulse
    // that never ended would keep the map drawing.
    _engine->StepFrames(
        static_cast<int>(MapChestDisplay::kGlowLoops * MapChestDisplay::kGlowSeconds * 60) + 10,
        kFrame);
    EXPECT_FLOAT_EQ(chest.transform().LocalScale().x, 1.0f) << "at rest, full size";
    EXPECT_EQ(chest.State(), MapChestState::Open) << "still open";
    // False means the application has resumed. It starts the pulse again on a chest that is
    // already open and at rest.
    chest.OnApplicationPause(false);
    _engine->StepFrames(20, kFrame);
    EXPECT_LT(chest.transform().LocalScale().x, 1.0f) << "a resume pulses again";
}

}  // namespace
}  // namespace map
