/*
 * Steps a headless engine frame by frame and checks what a scene change shows: the overlay's
 * label, the order of scene builds and the moment a change counts as over. Load hands a target to
 * the manager, which raises the overlay if it is down, has the engine build the scene, waits for
 * its ready check and then starts the fade-out. Manager, reset list, audio and camera keep static
 * state, so the fixture clears it on both sides of a test. Names, songs and the reset list are
 * checked without an engine.
 */
#include "shell/scenes/velmora_scene_manager.h"

#include "engine/core/engine.h"
#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "shell/audio/audio_manager.h"
#include "shell/camera/camera_helper.h"
#include "shell/camera/loading_screen_resizer.h"
#include "shell/scenes/loading_screen_displayer.h"
#include "shell/scenes/scene_reset_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shell {
namespace {

// The waits below are counted in frames of this length, so a change here also changes what
// kFadeFrames and the timeout arithmetic mean in seconds.
constexpr float kFrame = 1.0f / 60.0f;
// Half a second of frames: one fade.
constexpr int kFadeFrames = 30;

// A headless engine with the persistent manager and overlay, and scenes that record their
// builds; the engine's frames are the manual clock.
class SceneChange : public ::testing::Test {
protected:
    // Statics outlive a test, so whatever an earlier one in the same process left behind is
    // cleared before the scenes are registered. The overlay must exist before the manager, because
    // Create takes it by reference.
    SceneChange() {
        ResetAll();
        for (const Scenes scene : {Scenes::GamePlay, Scenes::Map, Scenes::Start}) {
            // The names have to be the ones GetSceneName gives, since a Load reaches its scene
            // through them. The callback keeps this and just appends, so built lists the scenes in
            // the order the engine built them.
            engine.RegisterScene(std::string(GetSceneName(scene)),
                                 [this, scene] { built.push_back(scene); });
        }
        overlay = &CreateLoadingScreen();
        (void)VelmoraSceneManager::Create(*overlay);
    }
    // A destructor's body runs before the members are destroyed, so the statics are cleared while
    // the engine and its objects still exist.
    ~SceneChange() override { ResetAll(); }
    static void ResetAll() {
        VelmoraSceneManager::ResetStatics();
        SceneResetList::Clear();
        AudioManager::ResetStatics();
        CameraHelper::Reset();
    }

    // Goes through two handles on each call, so it needs the overlay's objects alive. 1 is a fully
    // shown label.
    [[nodiscard]] float LabelAlpha() const {
        return overlay->RenderGroup.Get()->LoadingText.Get()->GetColor().a;
    }
    // Steps until the running change is over; the frames it took.
    int StepUntilIdle(int limit = 2000) {
        // The limit keeps a change that hangs from hanging the test: 2000 frames are about 33 s.
        // The result is 0 if nothing is running, and equals the limit if the change never ended. A
        // fade-out may still be playing when this returns.
        int frames = 0;
        while (VelmoraSceneManager::IsInLoading() && frames < limit) {
            engine.Step(kFrame);
            ++frames;
        }
        return frames;
    }
    // Covers the screen as the start scene does, label up at once.
    void ShowInitialOverlay() {
        overlay->InstantFade = true;
        overlay->ShowLoading(LoadingType::Initial);
        engine.Step(kFrame);
        // The flag is on just for this one call. Left on, it would also apply to later fades, and
        // the tests that count fade frames would measure nothing.
        overlay->InstantFade = false;
    }

    engine::Engine engine;
    LoadingScreenDisplayer* overlay = nullptr;  // persistent: lives as long as the engine
    std::vector<Scenes> built;
};

TEST(GetSceneName, NamesTheScenesAndTheMapForAnyOtherValue) {
    const struct {
        int value;
        std::string_view name;
    } cases[] = {
        {0, "NewMapScene"}, {1, "LevelLoaderScene"}, {2, "GamePlayScene"}, {3, "NewMapScene"},
        {4, "StartScene"},  {5, "NewMapScene"},      {-1, "NewMapScene"},
    };
    // The values are plain integers cast to the enum, so 5 and -1 stand for values without a name
    // of their own; they get the map's name, as 0 and 3 do.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GetSceneName(static_cast<Scenes>(c.value)), c.name);
    }
}

TEST(VelmoraSceneManager, TheMapAndTheGameplayHaveTheirSongsOtherScenesLeaveTheMusicAlone) {
    const struct {
        Scenes scene;
        std::optional<std::string_view> song;
    } cases[] = {
        {Scenes::Map, "music_menu"},   {Scenes::GamePlay, "music_gaming"},
        {Scenes::Start, std::nullopt}, {Scenes::LevelLoader, std::nullopt},
        {Scenes::None, std::nullopt},
    };
    // An empty optional means no song belongs to the scene, which differs from an empty song name.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        EXPECT_EQ(VelmoraSceneManager::SongOf(c.scene), c.song);
    }
}

// The first Set is never run; it is there to be replaced. In the second, the throwing step records
// 9 before it throws and the empty one records nothing, so a full run leaves 2, 0, 9, 1. Names
// still lists the empty step, as it is kept and merely skipped.
TEST(SceneResetList, RunsItsStepsInTheOrderGivenPastOneThatThrowsOrIsEmpty) {
    std::vector<int> ran;
    const auto step = [&ran](int id) {
        return SceneResetList::Step{"step " + std::to_string(id),
                                    [&ran, id](Scenes) { ran.push_back(id); }};
    };
    SceneResetList::Set({step(3), step(1), {"empty", {}}, step(2)});
    SceneResetList::Set({step(2),
                         step(0),
                         {"score manager",
                          [&ran](Scenes) {
                              ran.push_back(9);
                              throw std::runtime_error("broken");
                          }},
                         {"empty", {}},
                         step(1)});
    EXPECT_EQ(SceneResetList::Names(), (std::vector<std::string_view>{
                                           "step 2", "step 0", "score manager", "empty", "step 1"}))
        << "the second Set replaced the first";
    // The capture has to exist before RunAll, as the error is logged while the steps run.
    engine::LogCapture log;
    SceneResetList::RunAll(Scenes::Map);
    EXPECT_EQ(ran, (std::vector<int>{2, 0, 9, 1}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "score manager failed: broken"));
    SceneResetList::Clear();
    EXPECT_TRUE(SceneResetList::Names().empty());
}

TEST_F(SceneChange, TheFirstChangeFindsTheOverlayUpAndLoadsAtOnce) {
    ShowInitialOverlay();
    EXPECT_TRUE(overlay->IsLoadingBeingDiplayed());
    EXPECT_EQ(LabelAlpha(), 1.0f);
    VelmoraSceneManager::Load(Scenes::GamePlay);
    EXPECT_EQ(VelmoraSceneManager::SceneToBeLoaded(), Scenes::GamePlay);
    // Two frames are far fewer than the 30 of a fade, so a build within them shows that the load
    // did not wait for one.
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(built, std::vector<Scenes>{Scenes::GamePlay}) << "no fade-in before the load";
    EXPECT_EQ(LabelAlpha(), 1.0f);
}

TEST_F(SceneChange, AChangeWithTheOverlayDownFadesItInFirstAndOutAfter) {
    VelmoraSceneManager::Load(Scenes::GamePlay);
    EXPECT_TRUE(overlay->IsLoadingBeingDiplayed());
    // 25 of the 30 fade frames: the label is partly up and the build must not have happened yet.
    engine.StepFrames(kFadeFrames - 5, kFrame);
    EXPECT_TRUE(built.empty()) << "the label is still fading in";
    EXPECT_GT(LabelAlpha(), 0.0f);
    StepUntilIdle();
    EXPECT_EQ(built, std::vector<Scenes>{Scenes::GamePlay});
    EXPECT_EQ(VelmoraSceneManager::CurrentScene(), Scenes::GamePlay);
    // The gameplay change is over as soon as its fade-out starts, so the overlay needs a whole
    // fade more, plus two frames of slack, before it is down and its group inactive.
    engine.StepFrames(kFadeFrames + 2, kFrame);
    EXPECT_FALSE(overlay->IsLoadingBeingDiplayed());
    EXPECT_FALSE(overlay->RenderGroup.Get()->gameObject().ActiveSelf());
}

// The reset steps of the first change run inside Load itself, while those of the second wait until
// the first is over. That is why resets holds one entry right after both calls and two at the end.
TEST_F(SceneChange, TwoLoadsInOneFrameRunInSeriesUnderOneOverlay) {
    std::vector<Scenes> resets;
    SceneResetList::Set({{"recorder", [&resets](Scenes target) { resets.push_back(target); }}});
    ShowInitialOverlay();
    VelmoraSceneManager::Load(Scenes::GamePlay);
    VelmoraSceneManager::Load(Scenes::Start);
    EXPECT_EQ(resets, std::vector<Scenes>{Scenes::GamePlay}) << "the second waits its turn";
    // Checked on every frame up to the second build, since a dip of the label between the two
    // changes could last a single frame. The 600 frames bound the loop to 10 s.
    for (int frame = 0; frame < 600 && built.size() < 2; ++frame) {
        engine.Step(kFrame);
        ASSERT_TRUE(overlay->IsLoadingBeingDiplayed()) << "up between the two, frame " << frame;
        ASSERT_EQ(LabelAlpha(), 1.0f) << "frame " << frame;
    }
    StepUntilIdle();
    EXPECT_EQ(built, (std::vector<Scenes>{Scenes::GamePlay, Scenes::Start}));
    EXPECT_EQ(resets, (std::vector<Scenes>{Scenes::GamePlay, Scenes::Start}));
    EXPECT_EQ(VelmoraSceneManager::CurrentScene(), Scenes::Start);
    EXPECT_EQ(VelmoraSceneManager::Instance()->WaitingAsyncLoads(), 0);
}

TEST_F(SceneChange, TheMapEndsItsChangeHalfASecondAfterTheFadeOutStartsOtherScenesAtOnce) {
    const struct {
        Scenes target;
        int extraFrames;  // from the fade-out's start to the end of the change
    } cases[] = {{Scenes::GamePlay, 0}, {Scenes::Map, kFadeFrames}};
    for (const auto& c : cases) {
        SCOPED_TRACE(GetSceneName(c.target));
        bool ready = false;
        // The check refers to the local flag, so it must be removed before the flag goes out of
        // scope at the end of the loop body.
        VelmoraSceneManager::SetReadyCheck(c.target, [&ready] { return ready; });
        ShowInitialOverlay();
        VelmoraSceneManager::Load(c.target);
        engine.StepFrames(5, kFrame);
        ASSERT_FALSE(built.empty());
        EXPECT_TRUE(VelmoraSceneManager::IsInLoading()) << "waits for the scene to be ready";
        EXPECT_EQ(LabelAlpha(), 1.0f);
        ready = true;
        engine.Step(kFrame);  // the change sees it ready and starts the fade-out
        const int frames = StepUntilIdle();
        // One frame of tolerance, because the step that sets off the fade-out is taken before the
        // count starts. The map's 30 extra frames are the half second named in the title.
        EXPECT_NEAR(frames, c.extraFrames, 1);
        EXPECT_EQ(VelmoraSceneManager::CurrentScene(), c.target);
        // Lets the fade-out finish, so the next case starts with the overlay down. built is
        // emptied for the same reason: a leftover entry would satisfy the next case's first
        // assertion.
        engine.StepFrames(kFadeFrames + 2, kFrame);
        VelmoraSceneManager::SetReadyCheck(c.target, {});
        built.clear();
    }
}

// The fixture's run has a map scene, so the map road leads there.
TEST_F(SceneChange, ASceneNeverReadyIsGivenUpForTheMapRoad) {
    VelmoraSceneManager::SetReadyCheck(Scenes::GamePlay, [] { return false; });
    ShowInitialOverlay();
    engine::LogCapture log;
    VelmoraSceneManager::Load(Scenes::GamePlay);
    // The limit of 3600 frames is 60 s, well beyond the timeout, so a returned count near 600
    // means the manager gave up by itself. With the 10 s from the log the lower bound is 10 * 60 -
    // 2 = 598.
    const int frames = StepUntilIdle(60 * 60);
    EXPECT_GE(frames, static_cast<int>(VelmoraSceneManager::kReadyTimeoutSeconds * 60) - 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "scene \"GamePlayScene\" was not ready after 10 s; going to "
                             "\"NewMapScene\""));
    EXPECT_TRUE(overlay->IsLoadingBeingDiplayed()) << "the overlay stays up for the next change";
    // The wait above ends in the gap between the two changes, when nothing is loading but the map
    // has not begun. One frame starts the map's change, and then the second wait has something to
    // wait for.
    engine.Step(kFrame);
    StepUntilIdle();
    EXPECT_EQ(built, (std::vector<Scenes>{Scenes::GamePlay, Scenes::Map}));
    EXPECT_EQ(VelmoraSceneManager::CurrentScene(), Scenes::Map);
    EXPECT_FALSE(VelmoraSceneManager::IsInLoading());
}

// Even with no fade to play, the callback is not called from within ShowLoading, so a caller can
// finish its own set-up before it runs.
TEST_F(SceneChange, WithInstantFadeTheLabelJumpsUpAndTheCallbackRunsOnTheNextTweenStep) {
    overlay->InstantFade = true;
    bool up = false;
    overlay->ShowLoading(LoadingType::Initial, [&up] { up = true; });
    EXPECT_EQ(LabelAlpha(), 1.0f);
    EXPECT_FALSE(up);
    engine.Step(kFrame);
    EXPECT_TRUE(up);
}

TEST_F(SceneChange, AFadeInKilledByANewOneNeverHidesTheOverlay) {
    ShowInitialOverlay();
    overlay->StartFadeOut();
    engine.StepFrames(5, kFrame);
    overlay->ShowLoading(LoadingType::Default);
    // 35 frames outlast a full fade, so if the interrupted fade-out still hid the overlay at its
    // end, it would show here.
    engine.StepFrames(kFadeFrames + 5, kFrame);
    EXPECT_TRUE(overlay->IsLoadingBeingDiplayed());
    EXPECT_TRUE(overlay->RenderGroup.Get()->gameObject().ActiveSelf());
    EXPECT_EQ(LabelAlpha(), 1.0f);
}

TEST_F(SceneChange, WithoutAManagerTheChangeIsSynchronous) {
    engine::Destroy(VelmoraSceneManager::Instance()->gameObject());
    // The instance is gone after this frame, and the assertion makes sure of it before Load takes
    // the road without a manager.
    engine.Step(kFrame);
    ASSERT_EQ(VelmoraSceneManager::Instance(), nullptr);
    VelmoraSceneManager::Load(Scenes::GamePlay);
    EXPECT_FALSE(VelmoraSceneManager::IsInLoading());
    // The current scene is already set when Load returns; the scene's build is looked for one
    // frame later.
    EXPECT_EQ(VelmoraSceneManager::CurrentScene(), Scenes::GamePlay);
    engine.Step(kFrame);
    EXPECT_EQ(built, std::vector<Scenes>{Scenes::GamePlay});
}

}  // namespace
}  // namespace shell
