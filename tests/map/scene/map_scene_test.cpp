/*
 * Runs the map scene headless and drives it with scripted input. SetUp registers the scene with a
 * callback that records which level would start; Win saves progress, and Open loads the scene and
 * steps frames until its opening flow settles, so progress has to be saved before Open. Taps and
 * drags are given in world units, turned into screen points, queued, and consumed as frames are
 * stepped. Tests then read the Level button, the level nodes, the scroller, the tweens or the
 * sprites. Progress, dialogs and input are reached through static access and outlast a scene load.
 */
#include "map/scene/map_scene.h"

#include "board/builder/level_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/tween/tween_runner.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/engine/pixel_sink.h"
#include "fixtures/map/above_map_dialogs.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/level_button.h"
#include "map/map_layout.h"
#include "map/map_level_node.h"
#include "map/map_manager.h"
#include "map/new_map_page.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/remote_data_helper.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/scrolls/vertical_scroll_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace map {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::string_view kScene = "NewMapScene";

// The map scene alone, headless, on a throw-away player; the level it would start is recorded.
class MapScene : public test::AppRunTest {
protected:
    void SetUp() override {
        AppRunTest::SetUp();
        test::RegisterAboveMapStandIns();
        engine::Input::Reset();
        _engine = std::make_unique<engine::Engine>();
        _engine->RegisterScene(std::string(kScene), [this] {
            // Recording the number leaves the map loaded, so a test can press several buttons in a
            // row and compare the order.
            BuildMapScene({.StartLevel = [this](int levelNo) { started.push_back(levelNo); }});
        });
    }
    void TearDown() override {
        engine::Input::Reset();
        AppRunTest::TearDown();
    }

    // Stars follow 1 + level % 3, so neighbouring levels differ: 2, 3, 1 for levels 1 to 3. A
    // later call with a larger count saves the earlier levels again and adds the new ones. A
    // failed ASSERT here ends this helper but not the test that called it.
    static void Win(int levels) {
        for (int levelNo = 1; levelNo <= levels; ++levelNo)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900,
                                                                               1 + levelNo % 3, 2));
    }

    // Loads the map and lets its flow run to the end.
    void Open(int settleFrames = 90) {
        shell::DialogManager::Instance().Reset();  // as a change of scene does
        (void)_engine->LoadScene(kScene);
        // The default of 90 frames is 1.5 s. A test that wants to look at the opening flow midway
        // passes a smaller count.
        _engine->StepFrames(settleFrames, kFrame);
    }

    MapManager& Manager() {
        MapManager* manager = MapManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    LevelButton& Button() { return *_engine->FindObjectOfType<LevelButton>(); }
    NewMapPage& Page() { return *_engine->FindObjectOfType<NewMapPage>(); }
    // A level's button in view (only those live).
    MapLevelNode& Node(int levelNo) {
        MapLevelNode* node = Page().NodeOf(levelNo);
        EXPECT_NE(node, nullptr) << "level " << levelNo << " is out of view";
        return *node;
    }
    // What a level's button shows, in view or not.
    LevelNodeState StateOf(int levelNo) {
        const std::optional<LevelNodeData> data = Page().NodeData(levelNo);
        EXPECT_TRUE(data.has_value()) << levelNo;
        // Without data the check above has already failed the test; Locked is just a value to
        // return instead of reading an empty optional.
        return data ? data->state : LevelNodeState::Locked;
    }
    shell::VerticalScrollController& Scroller() { return *Page().Scroller.Get(); }
    // Lets a coast or a spring-back come to rest.
    void Settle() { _engine->StepFrames(300, kFrame); }

    // The world point is converted when the tap is queued, so the target must already be in view
    // and at rest. The four frames then play the tap out.
    void PressAt(engine::Vec3 world) {
        engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(world.XY()));
        _engine->StepFrames(4, kFrame);
    }
    void PressLevelButton() { PressAt(Button().transform().Position()); }
    // A finger drag down the screen's middle by `by` world units (up when negative) that
    // stops before it lifts, so nothing is thrown.
    void DragRoadDown(float by) {
        const auto screen = [](float y) { return engine::MainCamera().WorldToScreen({0, y}); };
        // The drag is centred on the middle of the screen. For 9 units it runs from 4.5 to -4.5 in
        // eight moves of 1.125; for -9 it runs the other way.
        const float from = by / 2;
        engine::Input::ScriptPress(screen(from));
        for (int step = 1; step <= 8; ++step)
            engine::Input::ScriptMove(screen(from - by * static_cast<float>(step) / 8));
        engine::Input::ScriptIdle(kStillFrames);
        engine::Input::ScriptRelease(screen(from - by));
        // The script takes a press, eight moves, six still frames and a release, 16 frames in all.
        // Stepping 20 leaves four to spare.
        _engine->StepFrames(14 + kStillFrames, kFrame);
    }
    static constexpr int kStillFrames = 6;
    // Asks about all tweens in the engine, not just those of the ring and the pin. A test that
    // expects stillness must first let dialogs and other animations finish.
    bool AnyTweenPlays() { return _engine->GetService<engine::TweenRunner>().IsAnyPlaying(); }

    std::string DialogTitle() {
        auto* dialog = dynamic_cast<shell::GenericMessageDialog*>(
            shell::DialogManager::Instance().GetActiveDialog());
        // No dialog, a dialog of another type and a dialog without a title all give an empty
        // string, so a comparison fails cleanly instead of reading through null.
        return dialog != nullptr && dialog->Title.Get() != nullptr ? dialog->Title->Text() : "";
    }

    std::vector<int> started;
};

TEST_F(MapScene, WithNothingWonLevelOneIsToPlayAndEverythingAfterIsLocked) {
    Open();
    EXPECT_TRUE(Manager().IsMapReady());
    EXPECT_EQ(Manager().CurrentLevelNo(), 1);
    EXPECT_EQ(Manager().CurrentEpisodeNo(), 1);
    EXPECT_EQ(Button().Text(), "Level 1");
    EXPECT_EQ(Node(1).State(), LevelNodeState::Current);
    EXPECT_EQ(Node(2).State(), LevelNodeState::Locked);
    // Asked through the page's data, since a level this far away has no node to ask.
    EXPECT_EQ(StateOf(MapManager::TOTAL_LEVEL_COUNT), LevelNodeState::Locked);
    EXPECT_EQ(Page().NodeOf(MapManager::TOTAL_LEVEL_COUNT), nullptr) << "far out of view";
}

TEST_F(MapScene, AfterWinningTwoLevelsTheButtonPlaysLevelThreeAndWonLevelsReplay) {
    Win(2);
    Open();
    EXPECT_EQ(Button().Text(), "Level 3");
    EXPECT_EQ(Node(1).State(), LevelNodeState::Won);
    // Win gave level 1 its 1 + 1 % 3 = 2 stars and level 2 its 1 + 2 % 3 = 3.
    EXPECT_EQ(Node(1).Stars(), 2);
    EXPECT_EQ(Node(2).Stars(), 3);
    EXPECT_EQ(Node(3).State(), LevelNodeState::Current);

    PressLevelButton();
    EXPECT_EQ(started, std::vector<int>{3});
    PressAt(Node(1).transform().Position());
    PressAt(Node(4).transform().Position());
    EXPECT_EQ(started, (std::vector<int>{3, 1})) << "a won level replays, a locked one waits";
}

TEST_F(MapScene, AfterAFirstWinTheButtonUnlocksTheNextLevelAtAnEpisodesStartToo) {
    // With 5 won the next level is inside the first episode; with 20 or 200 won it is 21 or 201,
    // the first of a new one.
    const struct {
        int won;
        int episode;
    } cases[] = {{5, 1}, {20, 2}, {200, 11}};
    // A win comes back to a map already seen in the run: the run's first map has no unlock.
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        Win(c.won);
        // Set before the scene loads, because the opening flow reads it to decide whether to play
        // the unlock, and clears it by the end.
        board::LevelBuilder::SetMovedToNextLevel(true);
        Open(/*settleFrames=*/10);
        // The episode already counts from the next level, while the button still names the level
        // just won: with 20 won that is episode 2 beside "Level 20".
        EXPECT_EQ(Manager().CurrentEpisodeNo(), c.episode);
        EXPECT_EQ(Button().Text(), "Level " + std::to_string(c.won)) << "before the unlock";
        // Clicks are off while the unlock plays, so a tap cannot start a level while the button's
        // text is about to change.
        EXPECT_FALSE(shell::SpriteButtonListener::Instance()->EnableClicks);
        _engine->StepFrames(90, kFrame);
        EXPECT_EQ(Button().Text(), "Level " + std::to_string(c.won + 1));
        EXPECT_FALSE(board::LevelBuilder::MovedToNextLevel());
        EXPECT_TRUE(shell::SpriteButtonListener::Instance()->EnableClicks);
        EXPECT_FALSE(Manager().CurrentNewMapAnimationController->AnimationFlowInProgress());
        PressLevelButton();
        // The list keeps growing over the cases, so only its last entry belongs to this one: 6,
        // then 21, then 201.
        EXPECT_EQ(started.back(), c.won + 1);
    }
}

TEST_F(MapScene, TheStartFlagStandsBesideTheRoadUntilTenLevelsAreWon) {
    // The cases must stay in rising order, because Win adds to saved progress and never removes a
    // level. Nine and ten stand on either side of the limit.
    const struct {
        int won;
        bool shown;
    } cases[] = {{0, true}, {9, true}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        Win(c.won);
        Open();
        // The flag has to be found even while inactive; otherwise the ten-win case would stop at
        // the ASSERT below.
        const engine::GameObject* flag = _engine->Find("StartFlag");
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->ActiveSelf(), c.shown);
    }
}

TEST_F(MapScene, HeaderButtonsShowTheirDialogAndTheLevelWaitsWhileOneIsUp) {
    Win(2);
    Open();
    PressAt(_engine->Find("SettingsButton")->transform().Position());
    _engine->StepFrames(30, kFrame);
    EXPECT_EQ(DialogTitle(), "Settings");
    // Calls the manager directly instead of tapping, so what is tested is its own refusal while a
    // dialog is up, not the dialog covering the button.
    Manager().OnLevelStopClick(3);
    EXPECT_TRUE(started.empty());
}

TEST_F(MapScene, TheTopPanelBlockerIsHiddenAtStartAndShownTakesEveryHeaderTap) {
    Win(2);
    Open();
    ASSERT_NE(Manager().TopPanelBlocker.Get(), nullptr);
    EXPECT_FALSE(Manager().TopPanelBlocker->ActiveSelf());
    const char* const buttons[] = {"SettingsButton", "AchievementButton", "DailyLoginButton",
                                   "TurnTableButton", "LevelChest"};
    Manager().ShowTopPanelBlocker(true);
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        PressAt(_engine->Find(name)->transform().Position());
        // Half a second gives a dialog time to appear, so that finding none means the tap was
        // really blocked.
        _engine->StepFrames(30, kFrame);
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    }
    // The same tap on the settings button now works, which shows that the blocker stopped the
    // earlier ones and not a badly aimed press.
    Manager().ShowTopPanelBlocker(false);
    PressAt(_engine->Find("SettingsButton")->transform().Position());
    _engine->StepFrames(30, kFrame);
    EXPECT_EQ(DialogTitle(), "Settings") << "hidden again, the header takes taps";
}

TEST_F(MapScene, ADragMovesTheRoadWithinItsEndsAndClicksNothing) {
    Win(2);
    Open();
    const float before = Page().Offset();
    const engine::Vec3 start = Node(3).transform().Position();
    const auto screen = [](float x, float y) { return engine::MainCamera().WorldToScreen({x, y}); };
    engine::Input::ScriptPress(screen(start.x, start.y));
    // Eight moves of 0.5 make the 4 units expected below.
    for (int step = 1; step <= 8; ++step)
        engine::Input::ScriptMove(screen(start.x, start.y - 0.5f * static_cast<float>(step)));
    engine::Input::ScriptIdle(kStillFrames);
    engine::Input::ScriptRelease(screen(start.x, start.y - 4.0f));
    _engine->StepFrames(14 + kStillFrames, kFrame);
    EXPECT_FLOAT_EQ(Page().Offset(), before - 4.0f) << "the road follows the finger";
    EXPECT_FLOAT_EQ(Page().Container->transform().LocalPosition().y, before - 4.0f);
    EXPECT_TRUE(started.empty()) << "the press on level 3 became a drag";

    // An upward drag of 8 units from before - 4 heads for before + 4, beyond the road's foot. It
    // is released without still frames, and the road must stretch and then return.
    engine::Input::ScriptPress(screen(0, -2));
    for (int step = 1; step <= 8; ++step)
        engine::Input::ScriptMove(screen(0, -2 + static_cast<float>(step)));
    engine::Input::ScriptRelease(screen(0, 6));
    _engine->StepFrames(10 + 3, kFrame);  // the press, eight moves and the lift, then three more
    // Top is the largest offset the road rests at: raising the offset moves the road up until its
    // foot shows.
    EXPECT_GT(Page().Offset(), Scroller().Top()) << "stretched past the road's foot";
    Settle();
    EXPECT_FLOAT_EQ(Page().Offset(), Scroller().Top()) << "sprung back to the road's foot";
    EXPECT_LT(before, Scroller().Top() - 0.1f) << "level 3 began above it";
}

TEST_F(MapScene, TheScrollHoldsTheRoadBetweenItsEndsAndShowsTheLevelToPlay) {
    Win(199);
    Open();
    const float half = engine::MainCamera().HalfHeight();
    // A point's height on screen is its height on the road plus the offset. Solving for the road's
    // foot at the lower screen edge gives -half - ContentBottom; its top at the upper edge gives
    // half - ContentTop. With half = 7 and a foot at -3, the offset would be -4.
    EXPECT_NEAR(Scroller().Top(), -half - MapLayout::ContentBottom(), 1e-4f) << "the road's foot";
    EXPECT_NEAR(Scroller().Bottom(), half - MapLayout::ContentTop(), 1e-4f) << "the road's top";
    EXPECT_FLOAT_EQ(Page().Offset() + MapLayout::LevelPosition(200).y, -1.0f)
        << "the level to play just below the middle";
    // This offset would put level 1 at height 0, which lies beyond the limit, so the scroller
    // stops at Top. The last level does the same at the other end.
    Scroller().SetLocalPos(-MapLayout::LevelPosition(1).y);
    EXPECT_FLOAT_EQ(Page().Offset(), Scroller().Top()) << "level 1 cannot come to the middle";
    Scroller().SetLocalPos(-MapLayout::LevelPosition(MapManager::TOTAL_LEVEL_COUNT).y);
    EXPECT_FLOAT_EQ(Page().Offset(), Scroller().Bottom());
}

TEST_F(MapScene, AShakyPressIsNotADragAndStillClicks) {
    Win(2);
    Open();
    const float before = Page().Offset();
    const engine::Vec3 at = Node(1).transform().Position();
    const auto screen = [](float x, float y) { return engine::MainCamera().WorldToScreen({x, y}); };
    engine::Input::ScriptPress(screen(at.x, at.y));
    // Half the drag threshold: the finger moves, but not far enough to turn the press into a
    // scroll.
    engine::Input::ScriptMove(screen(at.x, at.y + NewMapPage::kDragStart * 0.5f));
    engine::Input::ScriptRelease(screen(at.x, at.y + NewMapPage::kDragStart * 0.5f));
    _engine->StepFrames(10, kFrame);
    EXPECT_FLOAT_EQ(Page().Offset(), before);
    EXPECT_EQ(started, std::vector<int>{1});
}

TEST_F(MapScene, AFlickThrowsTheRoadOnTheWayItWentAndTheButtonsInViewFollow) {
    Win(200);
    Open();
    const float before = Page().Offset();
    const auto screen = [](float y) { return engine::MainCamera().WorldToScreen({0, y}); };
    // Six quick moves of 0.6 carry the road 3.6 units down, and the release follows at once, with
    // no still frames, so the finger's speed becomes a throw.
    engine::Input::ScriptPress(screen(2));
    for (int step = 1; step <= 6; ++step)
        engine::Input::ScriptMove(screen(2 - 0.6f * static_cast<float>(step)));
    engine::Input::ScriptRelease(screen(2 - 3.6f));
    // Exactly the press, six moves and the release, so the force is read before the coast has used
    // it up.
    _engine->StepFrames(8, kFrame);
    EXPECT_LT(Scroller().ThrowForce(), 0.0f);
    Settle();
    // The finger accounts for 3.6 units; at least 2 more must come from the coast.
    EXPECT_LT(Page().Offset(), before - 3.6f - 2.0f)
        << "it coasted on, down, after the finger left";
    EXPECT_FALSE(Scroller().IsMoving());
    // Only the buttons in view live, each showing its own level where the road puts it.
    const float half = engine::MainCamera().HalfHeight();
    int live = 0;
    for (int level = 1; level <= MapManager::TOTAL_LEVEL_COUNT; ++level) {
        const MapLevelNode* node = Page().NodeOf(level);
        const float y = MapLayout::LevelPosition(level).y + Page().Offset();
        // The half unit of margin leaves out buttons at the very edge, which may or may not have a
        // node. Those that do are still checked below.
        if (std::abs(y) < half - 0.5f) {
            ASSERT_NE(node, nullptr) << "level " << level << " is in view";
        }
        if (node == nullptr) continue;
        ++live;
        EXPECT_EQ(node->LevelNo(), level);
        EXPECT_NEAR(node->transform().Position().y, y, 1e-3f);
    }
    // A small count shows that nodes are reused for the levels in view instead of being kept for
    // the whole road.
    EXPECT_LT(live, 20);
}

TEST_F(MapScene, TheCurrentLevelsRingPulsesOnlyWhileOnScreen) {
    Win(120);
    Open();
    ASSERT_TRUE(Node(121).InView());
    EXPECT_TRUE(AnyTweenPlays()) << "the ring and the pin move in view";

    // The level to play opens one unit below the middle, so moving the road down by 9 takes it off
    // the screen.
    DragRoadDown(9.0f);
    // Off the lives display's once-a-second beat, which the check below would meet.
    _engine->StepFrames(16, kFrame);
    const MapLevelNode* away = Page().NodeOf(121);
    EXPECT_TRUE(away == nullptr || !away->InView()) << "out of view, or gone back to the pool";
    EXPECT_FALSE(AnyTweenPlays()) << "nothing on screen moves";
    // The lives display refreshes once a second; nothing else wakes the loop.
    const std::optional<double> wake = _engine->NextWake();
    // No wake time passes as well. When there is one, it must be more than two frames away, or the
    // loop would in effect be running every frame.
    if (wake) {
        EXPECT_GT(*wake - engine::Time::UnscaledNow(), 2.0 * kFrame) << "the loop may sleep";
    }

    DragRoadDown(-9.0f);
    EXPECT_TRUE(Node(121).InView());
    EXPECT_TRUE(AnyTweenPlays()) << "back in view, they move again";
}

TEST_F(MapScene, TheCurrentLevelsRingAndPinRestAfterAFewCyclesAndTheLoopMaySleep) {
    Win(120);
    Open();
    ASSERT_TRUE(AnyTweenPlays());
    // Six seconds without input, long enough for the limited number of pulses to run out.
    _engine->StepFrames(6 * 60, kFrame);
    EXPECT_FALSE(AnyTweenPlays()) << "an untouched map comes to rest";
    // The ring must end at its normal size and not be frozen in the middle of a pulse.
    EXPECT_FLOAT_EQ(Node(121).Ring->transform().LocalScale().x, 1.0f) << "the ring at rest size";
    const std::optional<double> wake = _engine->NextWake();
    if (wake) {
        EXPECT_GT(*wake - engine::Time::UnscaledNow(), 2.0 * kFrame) << "the loop may sleep";
    }

    // Taking the level out of view and back starts the movement afresh after it has come to rest.
    DragRoadDown(9.0f);
    DragRoadDown(-9.0f);
    EXPECT_TRUE(AnyTweenPlays()) << "back in view, they move again";
}

TEST_F(MapScene, TheCurrentLevelsRingAndPinMoveAFewStepsASecondNotEveryFrame) {
    Win(120);
    Open();
    ASSERT_TRUE(AnyTweenPlays());
    const MapLevelNode& node = Node(121);
    float scale = node.Ring->transform().LocalScale().x;
    float pin = node.Marker->transform().LocalPosition().y;
    int changes = 0;
    bool ringMoved = false;
    bool pinMoved = false;
    // Watches one second, frame by frame, comparing each frame with the one before.
    for (int frame = 0; frame < 60; ++frame) {
        _engine->StepFrames(1, kFrame);
        const float nowScale = node.Ring->transform().LocalScale().x;
        const float nowPin = node.Marker->transform().LocalPosition().y;
        ringMoved = ringMoved || nowScale != scale;
        pinMoved = pinMoved || nowPin != pin;
        // A frame in which both move counts once. Ten shared steps give about 10 changes; if the
        // ring and the pin stepped on different frames there would be about 20, over the limit
        // below.
        changes += nowScale != scale || nowPin != pin ? 1 : 0;
        scale = nowScale;
        pin = nowPin;
    }
    EXPECT_TRUE(ringMoved);
    EXPECT_TRUE(pinMoved);
    // Both step together, ten times a second (one more where a step falls on a frame's edge).
    EXPECT_GE(changes, 8);
    EXPECT_LE(changes, 12) << "a window draws a frame for each change";
}

TEST_F(MapScene, TheCurrentLevelsRingRestsWhileAFullScreenAdCoversTheMap) {
    Win(120);
    Open();
    bool covered = true;
    // The query reads the local through a reference, so flipping the variable is enough to cover
    // and uncover the map.
    shell::SpriteButtonListener::SetScreenOwnedQuery([&covered] { return covered; });
    _engine->StepFrames(2, kFrame);
    EXPECT_FALSE(AnyTweenPlays()) << "the ring sits behind the ad";
    covered = false;
    _engine->StepFrames(2, kFrame);
    EXPECT_TRUE(AnyTweenPlays()) << "the ad gone, the ring pulses again";
}

TEST_F(MapScene, TheCurrentLevelsRingRestsWhileADialogCoversTheMap) {
    Win(120);
    Open();
    Manager().OnSettingsClick();
    // A full second lets the dialog's opening animation end, since its tweens would count as
    // movement too. The wait after closing serves the same purpose.
    _engine->StepFrames(60, kFrame);
    ASSERT_EQ(DialogTitle(), "Settings");
    EXPECT_FALSE(AnyTweenPlays()) << "the ring sits behind the dialog";

    shell::DialogManager::Instance().CloseCurrentDialog();
    _engine->StepFrames(60, kFrame);
    ASSERT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    EXPECT_TRUE(Node(121).InView());
    EXPECT_TRUE(AnyTweenPlays()) << "the dialog gone, the ring pulses again";
}

TEST_F(MapScene, AnEpisodesArtIsDecodedOnlyOnceTheRoadNearsIt) {
    Win(120);
    Open();
    const NewMapPage::Stretch& last = Page().Stretches.back();
    const auto art = [&last] { return last.art->GetComponent<engine::SpriteRenderer>(); };
    // Taken before any scrolling, as the base for showing that reaching the far end loads more
    // sprites.
    const std::size_t opened = _engine->GetService<engine::RenderService>().Sprites().Size();
    EXPECT_TRUE(art()->GetSprite().IsEmpty()) << "the road's far end is not decoded at opening";

    // The count of drags is a limit in case the road stops moving; the ASSERT after the loop then
    // reports that the end was not reached.
    for (int drag = 0; drag < 60 && Page().Offset() > Scroller().Bottom(); ++drag)
        DragRoadDown(10.0f);
    Settle();
    ASSERT_FLOAT_EQ(Page().Offset(), Scroller().Bottom());
    EXPECT_FALSE(art()->GetSprite().IsEmpty()) << "in view it shows its art";
    EXPECT_GT(_engine->GetService<engine::RenderService>().Sprites().Size(), opened);
}

TEST_F(MapScene, EpisodeArtFarFromTheViewIsLetGoAndComesBackWhenNear) {
    Open();
    const auto art = [this](std::size_t stretch) {
        return Page().Stretches[stretch].art->GetComponent<engine::SpriteRenderer>();
    };
    // The first stretch of the second episode: not the backdrop's art.
    std::size_t later = 0;
    while (later < Page().Stretches.size() &&
           Page().Stretches[later].artPath == Page().BackdropPath)
        ++later;
    ASSERT_LT(later, Page().Stretches.size());
    // Moves in steps of 5 units and checks after each, so the loop stops soon after the art is
    // first decoded.
    for (int drag = 0; drag < 60 && art(later)->GetSprite().IsEmpty(); ++drag)
        DragRoadDown(5.0f);
    ASSERT_FALSE(art(later)->GetSprite().IsEmpty()) << "scrolled past, its art was decoded";
    engine::SpriteCache& sprites = _engine->GetService<engine::RenderService>().Sprites();
    // Continues to the road's top, which leaves that stretch far behind.
    for (int drag = 0; drag < 60 && Page().Offset() > Scroller().Bottom(); ++drag)
        DragRoadDown(10.0f);
    EXPECT_TRUE(art(later)->GetSprite().IsEmpty()) << "far behind, it is let go";
    const std::size_t texturesFar = sprites.TextureCount();

    // Up from clear of the Level button, which holds a press against a scroll.
    for (int drag = 0; drag < 90 && Page().Offset() < Scroller().Top(); ++drag)
        DragRoadDown(-8.0f);
    EXPECT_FALSE(art(later)->GetSprite().IsEmpty()) << "near again, it shows once more";
    EXPECT_FALSE(art(0)->GetSprite().IsEmpty()) << "the road's foot kept its art";
    // Returning may load a few textures again, but the total must stay near the earlier count; a
    // larger rise would mean that art passed on the way was not let go.
    EXPECT_LE(sprites.TextureCount(), texturesFar + 3);
}

TEST_F(MapScene, ALongEpisodeKeepsItsArtInViewWhileItsFarEndIsLetGo) {
    // Textures of their own, which letting go frees.
    _engine->GetService<engine::RenderService>().UseRenderer(std::make_unique<test::PixelSink>(),
                                                             {540, 960});
    // Makes 261 the level to play, so the road opens below level 370 and has to be dragged down to
    // it.
    Win(260);
    Open();
    // Episode 13 runs 80 levels: by the time its middle is in view its foot is far behind, and
    // both ends share one art.
    const float target = MapLayout::LevelPosition(370).y;
    // Stops once level 370 has come down to the middle of the screen or just past it. A drag moves
    // at most 10 units, which is the tolerance checked below.
    for (int drag = 0; drag < 40 && target + Page().Offset() > 0; ++drag)
        DragRoadDown(10.0f);
    Settle();
    ASSERT_LT(std::abs(target + Page().Offset()), 10.0f);
    _engine->GetService<engine::RenderService>().RenderFrame();  // sprites read their current form
    const float half = engine::MainCamera().HalfHeight();
    int inView = 0;
    for (const NewMapPage::Stretch& stretch : Page().Stretches) {
        // Skips a stretch whose top is under the lower edge or whose bottom is over the upper
        // edge. One that is partly visible is still checked.
        if (stretch.top + Page().Offset() < -half || stretch.bottom + Page().Offset() > half)
            continue;
        ++inView;
        SCOPED_TRACE(stretch.bottom);
        EXPECT_FALSE(stretch.art->GetComponent<engine::SpriteRenderer>()->GetSprite().IsEmpty())
            << "a stretch in view shows its episode's art";
    }
    // Without this the loop could pass by finding no stretch in view. Two or more also means that
    // a join between stretches is on screen.
    EXPECT_GE(inView, 2);
}

TEST_F(MapScene, OnlyTheRoadNearTheViewIsBuiltAtOpening) {
    Win(120);
    Open();
    const auto built = [this] {
        // Counts the stretches marked as built; with the view around level 121 just a few near it
        // should be.
        return std::count_if(Page().Stretches.begin(), Page().Stretches.end(),
                             [](const NewMapPage::Stretch& s) { return s.built; });
    };
    EXPECT_LT(built(), 5) << "of " << Page().Stretches.size() << " stretches";
    EXPECT_EQ(StateOf(450), LevelNodeState::Locked) << "a far level's look is known, unbuilt";
    EXPECT_EQ(Page().NodeOf(450), nullptr) << "and it has no button out of view";
    EXPECT_EQ(StateOf(60), LevelNodeState::Won);
    // Level 60 is also out of view, yet its stars are known from the data: 1 + 60 % 3 = 1.
    EXPECT_EQ(Page().NodeData(60)->stars, 1 + 60 % 3);
}

}  // namespace
}  // namespace map
