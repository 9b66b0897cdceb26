/*
 * Runs the map's opening flow frame by frame: won stars fly into the star chest, a due level chest
 * opens, and for the first chest an overlay waits for the player. Won levels and waiting stars are
 * saved before the scene loads, and the tests then poll whether the flow is still in progress.
 * They watch single frames because particle bursts and counter steps are gone by the end. The idle
 * tests ask the render service whether a frame was drawn, since a map at rest must draw nothing.
 */
#include "board/builder/level_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/map/above_map_dialogs.h"
#include "map/animations/chest_animations.h"
#include "map/animations/new_map_animation_controller.h"
#include "map/displays/map_chest_display.h"
#include "map/level_star.h"
#include "map/map_manager.h"
#include "map/map_tutorial.h"
#include "map/scene/map_scene.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/remote_data_helper.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace map {
namespace {

using persistence::InventoryItemType;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::string_view kScene = "NewMapScene";

// The map scene headless, its flow watched frame by frame.
class MapFlowScene : public test::AppRunTest {
protected:
    void SetUp() override {
        AppRunTest::SetUp();
        test::RegisterAboveMapStandIns();
        engine::Input::Reset();
        _engine = std::make_unique<engine::Engine>();
        _engine->RegisterScene(std::string(kScene), [] { BuildMapScene({}); });
    }
    void TearDown() override {
        engine::Input::Reset();
        AppRunTest::TearDown();
    }

    static void Win(int levels) {
        // Saving a level again is fine: one test calls this with 9 and later with 19, which goes
        // over the first nine twice.
        for (int levelNo = 1; levelNo <= levels; ++levelNo)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 2, 2));
    }
    void Load() {
        shell::DialogManager::Instance().Reset();  // as a change of scene does
        (void)_engine->LoadScene(kScene);
    }
    // Two seconds by default, enough for a due chest to open and for the first chest's overlay to
    // appear.
    void Open(int frames = 120) {
        Load();
        _engine->StepFrames(frames, kFrame);
    }
    // Steps until the flow has ended; false when it has not within `frames`.
    bool RunFlowOut(int frames = 600) {
        // Looks before it steps, so a flow that has already ended costs no frame. The check after
        // the loop catches one that ends on the very last step.
        for (int i = 0; i < frames; ++i) {
            if (!Flow().AnimationFlowInProgress()) return true;
            _engine->StepFrames(1, kFrame);
        }
        return !Flow().AnimationFlowInProgress();
    }
    // Looked up on each call and not stored, because a test may load the scene several times. It
    // is dereferenced at once, so a scene must be loaded.
    NewMapAnimationController& Flow() {
        return *_engine->FindObjectOfType<NewMapAnimationController>();
    }
    StarChestDisplay& Stars() { return *_engine->FindObjectOfType<StarChestDisplay>(); }
    PlimChestDisplay& Chest() { return *_engine->FindObjectOfType<PlimChestDisplay>(); }
    static bool ClicksOn() { return shell::SpriteButtonListener::Instance()->EnableClicks; }
    void PressAt(engine::Vec3 world) {
        // The tap is scripted in screen coordinates, so the world position is converted by the
        // camera of the loaded scene.
        engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(world.XY()));
        _engine->StepFrames(4, kFrame);
    }
    static std::string DialogTitle() {
        auto* dialog = dynamic_cast<shell::GenericMessageDialog*>(
            shell::DialogManager::Instance().GetActiveDialog());
        return dialog != nullptr && dialog->Title.Get() != nullptr ? dialog->Title->Text() : "";
    }
    int ChestSorting() {
        const auto* sprite = Chest().SpriteRenderers.front().Get();
        // -1 stands for a missing sprite.
        return sprite != nullptr ? sprite->SortingOrder() : -1;
    }
    // A later map of the run, as after a played level.
    void LeaveFirstMap() {
        // Plays the first map to its end, after which IsFirstTime is false. Call it after Win and
        // before setting waiting stars, so that this flow does not meet them.
        Open();
        ASSERT_TRUE(RunFlowOut());
        ASSERT_FALSE(MapManager::IsFirstTime);
    }
};

TEST_F(MapFlowScene, WonStarsFlyIntoTheStarChestWhichCountsEachInAsItLands) {
    // `shown` holds each text of the counter in order, without repeats. It starts without the
    // flying stars: 18 stored with 2 flying begins at 16. In the last row three stars wait but
    // only one star object is kept, so the count jumps from 15 to 17 and then reaches 18: no star
    // is lost for want of an object.
    const struct {
        int stored;
        int flying;
        std::size_t levelStars;  // those the scene keeps for the flight
        std::vector<std::string> shown;
        MapChestState end;
    } cases[] = {
        {18, 2, 3, {"16/20", "17/20", "18/20"}, MapChestState::Collect},
        {20, 2, 3, {"18/20", "19/20", "20/20"}, MapChestState::Open},
        {19, 1, 3, {"18/20", "19/20"}, MapChestState::Collect},
        {18, 3, 1, {"15/20", "17/20", "18/20"}, MapChestState::Collect},
    };
    Win(15);
    LeaveFirstMap();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " stars, " << c.flying << " flying");
        ASSERT_TRUE(persistence::InventoryHelper::Instance().SetItemAmount(InventoryItemType::Stars,
                                                                           c.stored, false));
        persistence::ChestHelper::Instance().StarCollectCount = c.flying;
        Load();
        // A few frames bring the scene up; the list of stars is then cut to size before the first
        // one flies.
        _engine->StepFrames(3, kFrame);
        Flow().LevelStars.resize(c.levelStars);
        // Quiet before the flight, so a burst seen later belongs to a landing.
        ASSERT_FALSE(Stars().StarHitParticle->IsPlaying());
        std::vector<std::string> shown;
        bool starSeenInFlight = false;
        bool hitBurst = false;
        bool openBurst = false;
        // The limit of ten seconds turns a flow that never ends into a failed check instead of a
        // hanging test.
        for (int frame = 0; frame < 600 && Flow().AnimationFlowInProgress(); ++frame) {
            // Read before the step, so the starting text is recorded too. Only a change adds an
            // entry, as the same text stays for many frames.
            const std::string text = Stars().CollectedStarCount->Text();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            hitBurst = hitBurst || Stars().StarHitParticle->IsPlaying();
            openBurst = openBurst || Stars().OpenParticle->IsPlaying();
            // A star counts as flying once it is active and more than half its full size. Entries
            // may be null, hence the check.
            for (const auto& star : Flow().LevelStars) {
                const LevelStar* flying = star.Get();
                if (flying != nullptr && flying->gameObject().ActiveInHierarchy() &&
                    flying->transform().LocalScale().x > 0.5f)
                    starSeenInFlight = true;
            }
            _engine->StepFrames(1, kFrame);
        }
        EXPECT_FALSE(Flow().AnimationFlowInProgress());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Stars().State(), c.end);
        EXPECT_TRUE(starSeenInFlight);
        EXPECT_TRUE(hitBurst) << "sparks as the stars land";
        EXPECT_EQ(openBurst, c.end == MapChestState::Open) << "sparks as the chest opens";
        ASSERT_NE(Stars().CollectContent.Get(), nullptr);
        // The counter's content gives way once the chest is open.
        EXPECT_EQ(Stars().CollectContent->ActiveSelf(), c.end != MapChestState::Open);
        // The waiting stars are used up, so the next load would not fly them again.
        EXPECT_EQ(persistence::ChestHelper::Instance().StarCollectCount, 0);
        EXPECT_TRUE(ClicksOn());
    }
}

TEST_F(MapFlowScene, BeforeLevelFifteenNoStarFliesAndTheWaitingStarsStay) {
    Win(14);
    LeaveFirstMap();
    // Stars wait, but with 14 levels won the chest is not there yet. The flow must end without
    // spending them, so that they are still counted later.
    persistence::ChestHelper::Instance().StarCollectCount = 2;
    Open(10);
    ASSERT_TRUE(RunFlowOut());
    EXPECT_EQ(persistence::ChestHelper::Instance().StarCollectCount, 2);
    for (const auto& star : Flow().LevelStars)
        EXPECT_FALSE(star->gameObject().ActiveSelf());
}

TEST_F(MapFlowScene, TheFirstLevelChestGlowsUnderTheOverlaysArrowAndTheFlowWaitsForItsDialog) {
    Win(19);
    // The chest's usual sorting order, read before the flow lifts it. The later checks measure the
    // lift, and the return to its place, against this value.
    const int resting = [this] {
        Load();
        _engine->StepFrames(3, kFrame);
        return ChestSorting();
    }();
    bool openBurst = false;
    // Watched frame by frame, since the burst may be over before the two seconds are.
    for (int frame = 0; frame < 120; ++frame) {
        _engine->StepFrames(1, kFrame);
        openBurst = openBurst || Chest().OpenParticle->IsPlaying();
    }
    EXPECT_TRUE(openBurst) << "sparks as the due chest opens";
    MapTutorial* overlay = _engine->FindObjectOfType<MapTutorial>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Chest().State(), MapChestState::Open);
    EXPECT_EQ(ChestSorting(), resting + PlimChestAnimation::kLiftedSorting)
        << "in front of the dim";
    ASSERT_TRUE(overlay->UpArrow->ActiveSelf());
    // The arrow points up at the chest from a fixed distance below it, so its container has to
    // follow the chest's position.
    EXPECT_NEAR(overlay->ArrowContainer->transform().Position().y,
                Chest().transform().Position().y - PlimChestAnimation::kArrowBelow, 1e-3f);
    // Clicks are on although the flow is still running: it waits for a tap, and with clicks off it
    // could never go on.
    EXPECT_TRUE(ClicksOn());
    EXPECT_TRUE(Flow().AnimationFlowInProgress());

    PressAt(Chest().transform().Position());
    EXPECT_TRUE(overlay == nullptr || overlay->IsRemoved());
    ASSERT_TRUE(shell::DialogManager::Instance().AreThereActiveDialogs()) << "the chest's dialog";
    EXPECT_EQ(ChestSorting(), resting) << "back in its place";
    // Removal is marked at once, but the overlay stays in the scene until its fade ends. Two
    // seconds cover the fade and show that the flow does not end by itself.
    _engine->StepFrames(120, kFrame);
    EXPECT_TRUE(Flow().AnimationFlowInProgress()) << "the flow waits for the chest dialog";
    EXPECT_EQ(_engine->FindObjectOfType<MapTutorial>(), nullptr) << "the overlay faded away";

    // Closing the dialog is what lets the flow run out.
    shell::DialogManager::Instance().CloseCurrentDialog();
    EXPECT_TRUE(RunFlowOut(120));
    EXPECT_TRUE(ClicksOn());
}

TEST_F(MapFlowScene, TheFirstChestsArrowSwingsAFewTimesThenRestsAndTheWaitingMapDrawsNothing) {
    Win(19);
    Load();
    engine::RenderService& render = _engine->GetService<engine::RenderService>();
    render.SetRenderEveryFrame(true);  // as the window's loop draws
    _engine->StepFrames(120, kFrame);
    MapTutorial* overlay = _engine->FindObjectOfType<MapTutorial>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->UpArrow->ActiveSelf());
    // The local height leaves out where the container stands, so only the swing itself changes it.
    // At rest it is zero.
    const auto arrowY = [overlay] { return overlay->UpArrow->transform().LocalPosition().y; };
    float last = arrowY();
    bool swung = false;
    // Each frame is compared with the one before, because a single later sample could catch the
    // arrow back where it started.
    for (int frame = 0; frame < 30; ++frame) {
        _engine->StepFrames(1, kFrame);
        swung = swung || arrowY() != last;
        last = arrowY();
    }
    EXPECT_TRUE(swung) << "the arrow swings at the chest";

    _engine->StepFrames(8 * 60, kFrame);  // its swings, the ring's and the chest's glow end
    int drawn = 0;
    // A little over two seconds, so work that repeats every second would show up as a drawn frame.
    for (int frame = 0; frame < 130; ++frame) {
        _engine->StepFrames(1, kFrame);
        drawn += render.DrewLastFrame() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 0) << "the map waits for the tap without moving";
    EXPECT_FLOAT_EQ(arrowY(), 0.0f) << "the arrow rests where it began";
    EXPECT_TRUE(_engine->FindObjectOfType<MapTutorial>() != nullptr) << "still waiting";
    EXPECT_TRUE(Flow().AnimationFlowInProgress());
}

TEST_F(MapFlowScene, ATapBesideTheChestOrAnInstantRemovalLetsTheFlowGoOn) {
    Win(19);
    // Neither way claims the chest, so the second pass meets the same overlay again on the same
    // player.
    for (const bool instant : {false, true}) {
        SCOPED_TRACE(instant ? "removed at once" : "tapped beside");
        Open();
        MapTutorial* overlay = _engine->FindObjectOfType<MapTutorial>();
        ASSERT_NE(overlay, nullptr);
        if (instant) {
            overlay->Remove(true);
        } else {
            // The world's origin lies away from the chest, so the tap meets the overlay alone. It
            // must go without opening the chest's dialog.
            PressAt({0, 0, 0});
        }
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
        // With no dialog to wait for, the flow has to end within a second.
        EXPECT_TRUE(RunFlowOut(60));
        _engine->StepFrames(30, kFrame);  // its fade
        EXPECT_EQ(_engine->FindObjectOfType<MapTutorial>(), nullptr);
    }
}

TEST_F(MapFlowScene, TheOverlayRemovesItselfOnceAndStarTutorialKeysFollowTheStarsHeld) {
    Open();
    int closes = 0;
    auto& overlay = *MapTutorialTemplate().Instantiate().GetComponent<MapTutorial>();
    // Built from the template without the flow, to count the callback: a click, a fading removal
    // and an instant one in a row must report a single close.
    overlay.Init("", {}, [&closes] { ++closes; });
    overlay.OnClick();
    overlay.Remove(false);
    overlay.Remove(true);
    EXPECT_EQ(closes, 1);
    _engine->StepFrames(30, kFrame);
    EXPECT_EQ(_engine->FindObjectOfType<MapTutorial>(), nullptr);

    Win(15);
    persistence::ChestHelper& chests = persistence::ChestHelper::Instance();
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    // The start tutorial is for a player whose stars are all new: 2 held and 2 waiting qualifies,
    // 5 held and 2 waiting does not.
    ASSERT_TRUE(inventory.SetItemAmount(InventoryItemType::Stars, 2, false));
    chests.StarCollectCount = 2;
    EXPECT_TRUE(MapTutorial::ShouldDisplayStarGiftBoxStartTutorial()) << "only new stars held";
    ASSERT_TRUE(inventory.SetItemAmount(InventoryItemType::Stars, 5, false));
    EXPECT_FALSE(MapTutorial::ShouldDisplayStarGiftBoxStartTutorial());
    // The numbers match again, yet the answer stays false. Asking has a lasting effect here, so a
    // second call is not a harmless repeat.
    ASSERT_TRUE(inventory.SetItemAmount(InventoryItemType::Stars, 2, false));
    EXPECT_FALSE(MapTutorial::ShouldDisplayStarGiftBoxStartTutorial()) << "its key was stored";
    EXPECT_FALSE(MapTutorial::ShouldDisplayStarGiftBoxOpenTutorial());
    // The open tutorial needs twenty stars and is marked as done by a call of its own.
    ASSERT_TRUE(inventory.SetItemAmount(InventoryItemType::Stars, 20, false));
    EXPECT_TRUE(MapTutorial::ShouldDisplayStarGiftBoxOpenTutorial());
    MapTutorial::CompleteStarGiftBoxOpenTutorial();
    EXPECT_FALSE(MapTutorial::ShouldDisplayStarGiftBoxOpenTutorial());
}

TEST_F(MapFlowScene, AfterTheFlowAnIdleMapDrawsNothingAndALabelSetToItsOwnTextChangesNothing) {
    // The order matters: the chest at level 10 is claimed while it is the one due, and only then
    // do more wins make level 20 due. As this is no longer the first chest, no overlay holds the
    // flow and it ends by itself.
    Win(9);
    persistence::ChestHelper::Instance().UpdateLevelPlimChestId();  // the first chest, claimed
    Win(19);  // the second is due: it opens and pulses, not for ever
    Open();
    ASSERT_TRUE(RunFlowOut());
    ASSERT_EQ(Chest().State(), MapChestState::Open);
    engine::RenderService& render = _engine->GetService<engine::RenderService>();
    render.SetRenderEveryFrame(true);     // as the window's loop draws
    _engine->StepFrames(8 * 60, kFrame);  // the ring and the chest come to rest
    int drawn = 0;
    for (int frame = 0; frame < 130; ++frame) {  // two of the lives display's looks
        _engine->StepFrames(1, kFrame);
        drawn += render.DrewLastFrame() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 0) << "nothing on the map changed";

    // The map is at rest here, so a drawn frame can only come from the label.
    engine::TextLabel& count = *Stars().CollectedStarCount.Get();
    const std::string shown = count.Text();
    count.SetText(shown);
    _engine->StepFrames(1, kFrame);
    EXPECT_FALSE(render.DrewLastFrame()) << "the same text is no change";
    // The counterpart: a real change does draw, which shows that the zero above is not just a
    // check that sees nothing.
    count.SetText("1/20");
    _engine->StepFrames(1, kFrame);
    EXPECT_TRUE(render.DrewLastFrame());
}

}  // namespace
}  // namespace map
