/*
 * Tests two components that adapt an object to the screen after a CameraSizer has fitted it.
 * FittedScene makes the sizer first, so the screen measures exist before the tested component
 * runs, and one stepped frame then lets that component apply its scale and position.
 */
#include "engine/core/game_object.h"
#include "fixtures/shell/screen_scene.h"
#include "shell/camera/camera_sizer.h"
#include "shell/camera/dynamic_scaler.h"
#include "shell/camera/landing_button_position_fixer.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

constexpr float kTolerance = 1e-4f;

// A scene on a screen of that size, fitted by a default sizer.
struct FittedScene : test::ScreenScene {
    // The base is constructed before this body runs, so the engine is there to create the sizer's
    // object.
    explicit FittedScene(engine::Vec2 screen) : ScreenScene(screen) {
        engine.CreateGameObject("Sizer").AddComponent<CameraSizer>();
    }
};

TEST(DynamicScaler, StretchesTheAssetAcrossTheScreenWidth) {
    FittedScene scene({540, 960});  // 7 units wide
    auto& parent = scene.engine.CreateGameObject("Parent");
    parent.transform().SetLocalScale(2);
    auto& strip = scene.engine.CreateGameObject("Strip", &parent);
    strip.transform().SetLocalScale({1, 0.5f, 1});
    strip.AddComponent<DynamicScaler>(700.0f);
    scene.engine.Step(1.0f / 60.0f);
    // 700 pixels are 7 units; the parent doubles what the strip's own scale gives.
    EXPECT_NEAR(strip.transform().LocalScale().x, 0.5f, kTolerance);
    // Only x is stretched. The strip's height of 0.5 is not a ratio to keep.
    EXPECT_FLOAT_EQ(strip.transform().LocalScale().y, 0.5f);
    EXPECT_FLOAT_EQ(strip.transform().LocalScale().z, 1);
}

struct ButtonCase {
    const char* name;
    engine::Vec2 screen;
    float scale;
    float y;
};
// y is the lower screen edge plus the scale plus a lift that differs by aspect. For 9:16 that is
// -6.22222 + 1 + 1.5 = -3.72222, and for the 3:4 tablet -5.75 + 0.6612 + 0.35 = -4.7388.
const ButtonCase kButtonCases[] = {
    {"3:4 tablet", {768, 1024}, 0.6612f, -5.75f + 0.6612f + 0.35f},
    {"2:3 phone, at its threshold", {640, 960}, 0.916f, -5.25f + 0.916f + 0.664f},
    {"9:16 phone", {540, 960}, 1.0f, -6.22222f + 1 + 1.5f},
};

TEST(LandingButtonPositionFixer, ShrinksAndLiftsByAspect) {
    for (const ButtonCase& c : kButtonCases) {
        SCOPED_TRACE(c.name);
        FittedScene scene(c.screen);
        auto& button = scene.engine.CreateGameObject("Button");
        button.AddComponent<LandingButtonPositionFixer>();
        scene.engine.Step(1.0f / 60.0f);
        EXPECT_NEAR(button.transform().LocalScale().x, c.scale, kTolerance);
        EXPECT_NEAR(button.transform().LocalScale().y, c.scale, kTolerance);
        EXPECT_NEAR(button.transform().LocalPosition().y, c.y, kTolerance);
        EXPECT_FLOAT_EQ(button.transform().LocalPosition().x, 0);
    }
}

}  // namespace
}  // namespace shell
