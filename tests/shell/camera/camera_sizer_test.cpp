/*
 * Builds scenes of a given screen size, adds a sizer and compares the camera, the panels, the
 * centre and the backgrounds with figures worked out by hand. The sizer fits as soon as it is
 * added to an active object, and the result shows both in the scene's camera and in the static
 * CameraHelper values. Later resizes are picked up while frames are stepped and announced through
 * m_OnOrientationChanged. CameraSizer covers the portrait and background cases, and
 * GamePlayCameraSizer adds the landscape layout and the stacked backgrounds.
 */
#include "shell/camera/camera_sizer.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "fixtures/shell/screen_scene.h"
#include "shell/camera/camera_helper.h"
#include "shell/camera/game_play_camera_sizer.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// The expected figures are rounded decimals, such as 6.22222 for 56 / 9, so they need more room
// than a float comparison allows.
constexpr float kTolerance = 1e-4f;

using Scene = test::ScreenScene;

// A screen in pixels and the layout expected in world units. For 540 x 960, a width of 7 units
// gives a height of 7 / 0.5625 = 12.44444, hence the half height 6.22222. The top panel then sits
// 0.75 below the upper edge at 5.47222, and the bottom one 1.5 above the lower edge at -4.72222.
struct PortraitCase {
    const char* name;
    engine::Vec2 screen;
    float ortographicSize;
    float panelScale;
    float topY;
    float bottomY;
    float centerY;
    float dialogDownY;
    bool isIpad;
};
// A phone's width decides its height; a tablet's wider screen shows the whole design with air.
const PortraitCase kPortraitCases[] = {
    {"phone 9:16", {540, 960}, 6.22222f, 1.0f, 5.47222f, -4.72222f, 0.375f, -18.66667f, false},
    {"tall phone 9:19.5",
     {1080, 2340},
     7.58333f,
     1.0f,
     6.83333f,
     -6.08333f,
     0.375f,
     -22.75f,
     false},
    // The tablet margin on its first fit: the flag is this screen's, not the last fit's.
    {"tablet 3:4", {768, 1024}, 5.75f, 1.232143f, 4.825893f, -3.901786f, 0.462054f, -17.25f, true},
};

// On the 3:4 tablet the half height is 5.75 and the width 11.5 x 0.75 = 8.625, so the panels scale
// by 8.625 / 7 = 1.232143. Their distances from the edges grow by the same factor: 5.75 - 0.75 x
// 1.232143 = 4.825893.
TEST(CameraSizer, PortraitFitsPhonesAndTablets) {
    for (const PortraitCase& c : kPortraitCases) {
        SCOPED_TRACE(c.name);
        Scene scene(c.screen);
        // No frame is stepped before the checks, so they see the fit made on creation.
        scene.engine.CreateGameObject("Sizer").AddComponent<CameraSizer>(scene.AllPanels());

        EXPECT_NEAR(scene.Camera().HalfHeight(), c.ortographicSize, kTolerance);
        EXPECT_NEAR(CameraHelper::OrtographicSize(), c.ortographicSize, kTolerance);
        EXPECT_NEAR(CameraHelper::Height(), 2 * c.ortographicSize, kTolerance);
        EXPECT_NEAR(CameraHelper::Width(), 2 * c.ortographicSize * c.screen.x / c.screen.y,
                    kTolerance);
        for (engine::GameObject* panel : {&scene.top, &scene.bottom}) {
            EXPECT_NEAR(panel->transform().LocalScale().x, c.panelScale, kTolerance);
            EXPECT_NEAR(panel->transform().LocalScale().y, c.panelScale, kTolerance);
            EXPECT_FLOAT_EQ(panel->transform().Position().x, 0);
        }
        EXPECT_NEAR(scene.top.transform().Position().y, c.topY, kTolerance);
        EXPECT_NEAR(scene.bottom.transform().Position().y, c.bottomY, kTolerance);
        EXPECT_FLOAT_EQ(scene.center.transform().Position().x, 0);
        // The centre is the middle of the space the panels leave. On the 9:16 phone that space
        // runs from -3.97222 to 4.72222, which gives 0.375.
        EXPECT_NEAR(scene.center.transform().Position().y, c.centerY, kTolerance);
        EXPECT_NEAR(CameraHelper::DialogDownY(), c.dialogDownY, kTolerance);
        // One full screen height below the lower edge: -6.22222 - 12.44444 = -18.66667 on the 9:16
        // phone.
        EXPECT_NEAR(CameraHelper::DialogDownY(),
                    CameraHelper::Bottom().y - 2 * CameraHelper::OrtographicSize(), kTolerance);
        // The camera is centred on 0, so one screen height above the top edge is three half
        // heights.
        EXPECT_NEAR(CameraHelper::DialogUpY(), 3 * c.ortographicSize, kTolerance);
        EXPECT_TRUE(CameraHelper::IsPortrait());
        EXPECT_EQ(CameraHelper::IsIpad(), c.isIpad);
        ASSERT_TRUE(CameraHelper::CurrentCamera().has_value());
        EXPECT_FLOAT_EQ(CameraHelper::CurrentCamera()->HalfHeight(), scene.Camera().HalfHeight());
    }
}

// 0.84375 is the aspect 0.5625 divided by 2/3. The panels of the same screen stay at scale 1, so
// CurrentScale must not be read as the panel scale here.
TEST(CameraSizer, PhoneScaleBeforeTheNarrowScreenClampIsKept) {
    Scene scene({540, 960});
    auto& sizer = scene.engine.CreateGameObject("Sizer").AddComponent<CameraSizer>();
    EXPECT_NEAR(sizer.CurrentScale(), 0.84375f, kTolerance);
    EXPECT_FALSE(CameraHelper::IsIpad());
}

TEST(CameraSizer, MissingPanelsLeaveTheEdgeAndTheirHeight) {
    // The gameplay layout today: a top panel and no bottom panel.
    Scene scene({540, 960});
    auto& sizer = scene.engine.CreateGameObject("Sizer").AddComponent<CameraSizer>(
        CameraSizerFields{.CenterPanel = scene.center, .TopPanel = scene.top});
    // 1.5 units are taken at the top and 0.75 at the bottom. The rest runs from -5.47222 to
    // 4.72222, and its middle is -0.375.
    EXPECT_NEAR(scene.center.transform().Position().y, -0.375f, kTolerance);
    EXPECT_NEAR(sizer.CenterAreaSize().x, 7, kTolerance);
    EXPECT_NEAR(sizer.CenterAreaSize().y, 12.44444f - 1.5f - 0.75f, kTolerance);
    // The bottom panel exists in the scene but was not handed to the sizer, so it must keep its
    // own scale.
    EXPECT_EQ(scene.bottom.transform().LocalScale(), (engine::Vec3{1, 1, 1}));
}

TEST(CameraSizer, TurningRefitsOnceOnTheNextFrameThatIsNotAThrottleFrame) {
    Scene scene({540, 960});
    int raised = 0;
    auto& object = scene.engine.CreateGameObject("Sizer");
    object.SetActive(false);  // so that the handler is in place for the fit on creation
    auto& sizer = object.AddComponent<GamePlayCameraSizer>(scene.AllPanels());
    sizer.m_OnOrientationChanged.Add([&raised] { ++raised; });
    object.SetActive(true);
    // The fit on activation raises the event too, so the turn below has to bring the count to 2.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(CameraHelper::IsPortrait());

    scene.StepUntilFrame(20);
    scene.Resize({960, 540});
    scene.engine.Step(1.0f / 60.0f);  // frame 20: the throttle frame skips the watch
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(CameraHelper::IsPortrait());
    scene.engine.Step(1.0f / 60.0f);  // frame 21
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(CameraHelper::IsPortrait());
    EXPECT_NEAR(scene.Camera().HalfHeight(), 4.0f, kTolerance);
    // The screen no longer changes, so more frames must not fit or raise again.
    scene.engine.StepFrames(30);
    EXPECT_EQ(raised, 2);
}

TEST(CameraSizer, ResizingWithinOneOrientationRefitsToo) {
    Scene scene({540, 960});
    auto& sizer =
        scene.engine.CreateGameObject("Sizer").AddComponent<CameraSizer>(scene.AllPanels());
    int raised = 0;
    // Added after the first fit, so the count starts at 0 and covers the resize alone.
    sizer.m_OnOrientationChanged.Add([&raised] { ++raised; });
    // Frame 0 runs before the resize, so the step after it is frame 1.
    scene.StepUntilFrame(1);
    // Both sizes are portrait. The event is raised all the same, so its listeners cannot take it
    // to mean that the orientation differs.
    scene.Resize({768, 1024});
    scene.engine.Step(1.0f / 60.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_NEAR(scene.Camera().HalfHeight(), 5.75f, kTolerance);
    EXPECT_NEAR(scene.top.transform().LocalScale().x, 1.232143f, kTolerance);
    EXPECT_TRUE(CameraHelper::IsIpad());
    scene.engine.StepFrames(5);
    EXPECT_EQ(raised, 1);
}

// Disabling stops the watch for resizes: after three frames on a landscape screen, the published
// state is still portrait and no event was raised.
TEST(CameraSizer, DisabledSizerKeepsItsFit) {
    Scene scene({540, 960});
    auto& sizer = scene.engine.CreateGameObject("Sizer").AddComponent<CameraSizer>(
        CameraSizerFields{.CameraSizerDisabled = true});
    int raised = 0;
    sizer.m_OnOrientationChanged.Add([&raised] { ++raised; });
    scene.StepUntilFrame(1);
    scene.Resize({960, 540});
    scene.engine.StepFrames(3);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(CameraHelper::IsPortrait());
}

// Panels stand side by side in landscape, so the expected places are along x. For 1920 x 1080 the
// half height is 4 and the half width 4 x 16 / 9 = 7.11111. The panel scale is 8 / 1.5 = 5.33333,
// the full screen height over the top panel's own height.
struct LandscapeCase {
    const char* name;
    engine::Vec2 screen;
    float ortographicSize;
    float panelScale;
    float topX;
    float bottomX;
    float centerX;
};
// A short bottom panel, so that the board's place between the panels is off the middle.
const LandscapeCase kLandscapeCases[] = {
    {"16:9 too wide: the height is clamped",
     {1920, 1080},
     4.0f,
     5.333333f,
     -3.111111f,
     5.111111f,
     2.0f},
    {"4:3 keeps its height", {1024, 768}, 4.21875f, 5.625f, -1.40625f, 3.515625f, 2.109375f},
};

TEST(GamePlayCameraSizer, LandscapePutsTheTurnedPanelsBesideTheBoard) {
    for (const LandscapeCase& c : kLandscapeCases) {
        SCOPED_TRACE(c.name);
        Scene scene(c.screen);
        CameraSizerFields fields = scene.AllPanels();
        // At scale 5.33333 this panel takes 0.75 x 5.33333 = 4 units on the right and the 1.5 high
        // top panel 8 units on the left. The free space runs from 0.88889 to 3.11111, and its
        // middle is the expected 2.
        fields.HeightOfBottomPanel = 0.75f;
        scene.engine.CreateGameObject("Sizer").AddComponent<GamePlayCameraSizer>(fields);

        EXPECT_NEAR(scene.Camera().HalfHeight(), c.ortographicSize, kTolerance);
        for (engine::GameObject* panel : {&scene.top, &scene.bottom}) {
            EXPECT_NEAR(panel->transform().LocalScale().x, c.panelScale, kTolerance);
            // The quarter turn makes a panel's height run along x, which is why the heights decide
            // the x positions.
            EXPECT_FLOAT_EQ(panel->transform().Rotation(), 90);
            EXPECT_FLOAT_EQ(panel->transform().Position().y, 0);
        }
        EXPECT_NEAR(scene.top.transform().Position().x, c.topX, kTolerance);
        EXPECT_NEAR(scene.bottom.transform().Position().x, c.bottomX, kTolerance);
        EXPECT_NEAR(scene.center.transform().Position().x, c.centerX, kTolerance);
        EXPECT_FALSE(CameraHelper::IsPortrait());
    }
}

TEST(GamePlayCameraSizer, TwoBackgroundsStackUpFromTheBottomEdge) {
    Scene scene({540, 960});
    auto& lower =
        scene.engine.CreateGameObject("Background1").AddComponent<engine::SpriteRenderer>();
    auto& upper =
        scene.engine.CreateGameObject("Background2").AddComponent<engine::SpriteRenderer>();
    scene.engine.CreateGameObject("Sizer").AddComponent<GamePlayCameraSizer>(CameraSizerFields{},
                                                                             lower, upper);
    // 7 units wide: the 10.24-unit art at 7 / 10.24, so each is 7 units high.
    for (engine::SpriteRenderer* sprite : {&lower, &upper})
        EXPECT_NEAR(sprite->transform().LocalScale().x, 0.683594f, kTolerance);
    // Half of its 7 units above the lower edge at -6.22222. The second one sits 7 units higher, so
    // the two meet at 0.77778 and reach 7.77778, past the upper edge at 6.22222.
    EXPECT_NEAR(lower.transform().Position().y, 3.5f - 6.22222f, kTolerance);
    EXPECT_NEAR(upper.transform().Position().y, 3.5f - 6.22222f + 7, kTolerance);
    EXPECT_FLOAT_EQ(lower.transform().Position().z, 10);
    EXPECT_FLOAT_EQ(upper.transform().Position().z, 10);
}

// The flags given to the sizer, and the scale and local y expected. Covering takes the larger
// need: 12.44444 / 10.24 = 1.215278 for the portrait height and 18.66667 / 10.24 = 1.822917 for
// the landscape width. Fitting to width gives 7 / 10.24 = 0.683594, which leaves part of the
// portrait height bare.
struct BackgroundCase {
    const char* name;
    engine::Vec2 screen;
    bool scaleToFitWidth;
    bool changePosition;
    float scale;
    float localY;
};
const BackgroundCase kBackgroundCases[] = {
    {"portrait covers the height", {540, 960}, false, false, 1.215278f, 0.25f},
    {"landscape covers the width", {960, 540}, false, false, 1.822917f, 0.25f},
    {"fit to width, moved", {540, 960}, true, true, 0.683594f, 1.977778f},
    {"fit to width, kept in place", {540, 960}, true, false, 0.683594f, 0.25f},
};

TEST(CameraSizer, BackgroundCoversTheScreen) {
    for (const BackgroundCase& c : kBackgroundCases) {
        SCOPED_TRACE(c.name);
        Scene scene(c.screen);
        auto& background =
            scene.engine.CreateGameObject("Background").AddComponent<engine::SpriteRenderer>();
        // No coordinate starts at 0, so a reset to the origin would show. Of the three, only y may
        // change, and only in the row that asks for a move.
        background.transform().SetLocalPosition({0.5f, 0.25f, 3});
        scene.engine.CreateGameObject("Sizer").AddComponent<CameraSizer>(
            CameraSizerFields{.CurrentBackgroundSpriteRenderer = background,
                              .BackgroundScaleToFitWidth = c.scaleToFitWidth,
                              .ChangeBackgroundPosition = c.changePosition});
        EXPECT_NEAR(background.transform().LocalScale().x, c.scale, kTolerance);
        EXPECT_NEAR(background.transform().LocalPosition().y, c.localY, kTolerance);
        EXPECT_FLOAT_EQ(background.transform().LocalPosition().x, 0.5f);
        EXPECT_FLOAT_EQ(background.transform().LocalPosition().z, 3);
    }
}

}  // namespace
}  // namespace shell
