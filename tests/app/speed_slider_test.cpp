/*
 * Works the hidden speed slider through scripted input alone: the developer key shows it, dragging
 * its knob to the right must raise the time scale, and the same key hides it again.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/time/time.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/tutorials/end_tutorial.h"

#include <gtest/gtest.h>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SpeedSlider : public test::AppRunTest {
protected:
    void TearDown() override {
        // The time scale is static and the test ends with it raised, so it would otherwise speed
        // up the tests that follow.
        engine::Time::SetTimeScale(1.0f);
        AppRunTest::TearDown();
    }
};

TEST_F(SpeedSlider, F2ShowsTheSliderWhoseKnobDraggedRightSpeedsTheGameAndF2HidesIt) {
    StartLevelAndSettle(2);
    test::EndRunningTutorial();
    engine::GameObject* slider = _engine->Find("TimeScaleScroller");
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->ActiveInHierarchy());
    engine::Input::ScriptDeveloperKey();
    _engine->StepFrames(5, kFrame);
    ASSERT_TRUE(slider->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    const engine::GameObject* knob = slider->FindChild("Knob");
    ASSERT_NE(knob, nullptr);
    const engine::Vec2 from = engine::MainCamera().WorldToScreen(knob->transform().Position().XY());
    engine::Input::ScriptPress(from);
    _engine->StepFrames(2, kFrame);
    // Ten moves of 8 pixels end at 80, the point of the release. Frames are stepped between them
    // so that the slider sees a drag and not one jump.
    for (int step = 1; step <= 10; ++step) {
        engine::Input::ScriptMove({from.x + 8.0f * static_cast<float>(step), from.y});
        _engine->StepFrames(2, kFrame);
    }
    engine::Input::ScriptRelease({from.x + 80.0f, from.y});
    _engine->StepFrames(5, kFrame);
    EXPECT_GT(engine::Time::TimeScale(), 1.0f) << "faster than the game's own speed";

    engine::Input::ScriptDeveloperKey();
    _engine->StepFrames(5, kFrame);
    EXPECT_FALSE(slider->ActiveInHierarchy());
}

}  // namespace
}  // namespace app
