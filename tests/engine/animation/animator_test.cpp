/*
 * Checks how an Animator runs a small state machine: which state it is in, how clip tracks drive
 * the transform and the sinks, and when transitions open. Each test builds a Fixture with the same
 * controller, then moves time either through the engine's frames or by calling Advance directly.
 * Sprite changes and clip events go into one shared log, so their order relative to each other can
 * be checked too.
 */
#include "engine/animation/animator.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 0.125f;  // exact in binary

// Idle loops; "explode" (bool) goes to Boom, which runs once and ends in Done; "poke" (trigger)
// goes from anywhere to Poke.
AnimatorController ExplodeController() {
    // Turns 90 degrees in one second, so the angle tells the clip time: 0.25 s reads as 22.5.
    AnimationClip idle{.length = 1.0f, .loop = true, .rotation = {{0.0f, 0.0f}, {1.0f, 90.0f}}};
    // A frame and an event share the time 0.25 to pin their order, and the last event sits exactly
    // on the clip's end to show that it fires before the state is left.
    AnimationClip boom{.length = 0.5f,
                       .scale = {{0.0f, 1.0f}, {0.5f, 2.0f}},
                       .color = {{0.0f, Color::White()}, {0.5f, Color::Clear()}},
                       .frames = {{0.0f, "boom_0"}, {0.25f, "boom_1"}},
                       .events = {{0.25f, "Flash"}, {0.5f, "Ended"}}};
    // The order of the states matters, as the first one listed is where the animator starts. Boom
    // leaves for Done by exit time alone, without a condition.
    return {
        .states = {{"Idle", idle}, {"Boom", boom}, {"Done", {}}, {"Poke", {.length = 0.25f}}},
        .parameters = {{"explode", AnimatorParameterKind::Bool},
                       {"poke", AnimatorParameterKind::Trigger}},
        .transitions = {{.from = "Idle", .to = "Boom", .conditions = {{"explode", true}}},
                        {.from = "Boom", .to = "Done", .hasExitTime = true},
                        {.from = "", .to = "Poke", .conditions = {{"poke"}}}},
    };
}

// The engine is declared first so that it exists when the object and animator are created, and it
// is destroyed last. The callbacks capture this, so a Fixture must stay where it was built.
struct Fixture {
    Engine engine;
    GameObject& object = CreateGameObject("Animated");
    Animator& animator = object.AddComponent<Animator>();
    std::vector<std::string> log;

    Fixture() {
        animator.SetController(ExplodeController());
        animator.SetSpriteSink(
            [this](std::string_view sprite) { log.push_back(std::string(sprite)); });
        animator.SetEventHandler(
            [this](std::string_view name) { log.push_back(std::string(name)); });
    }
};

TEST(Animator, StartsInTheFirstStateAndDrivesItsTracksOnTheFrameClock) {
    Fixture f;
    EXPECT_EQ(f.animator.CurrentState(), "Idle");
    // Two frames of 0.125 s reach 0.25 s. The eight frames further down add one full second, and
    // 1.25 s wraps to the same 22.5 degrees.
    f.engine.StepFrames(2, kFrame);
    EXPECT_FLOAT_EQ(f.object.transform().LocalRotation(), 22.5f);
    // A looping clip wraps rather than holding its end.
    f.engine.StepFrames(8, kFrame);
    EXPECT_FLOAT_EQ(f.object.transform().LocalRotation(), 22.5f);
    EXPECT_EQ(f.animator.CurrentState(), "Idle");
}

TEST(Animator, ABoolLeadsIntoAClipWhoseFramesEventsAndExitTimeFollow) {
    Fixture f;
    Color tint = Color::Black();
    f.animator.SetColorSink([&tint](Color color) { tint = color; });
    // The transition is taken inside SetBool, without a frame: the state is Boom and its first
    // sprite is already logged on return.
    f.animator.SetBool("explode", true);
    EXPECT_EQ(f.animator.CurrentState(), "Boom");
    EXPECT_EQ(f.log, (std::vector<std::string>{"boom_0"}));
    // Halfway through the clip the scale is 1.5 and the alpha 0.5. At equal times the event is
    // logged before the sprite.
    f.animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(f.object.transform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    EXPECT_EQ(f.log, (std::vector<std::string>{"boom_0", "Flash", "boom_1"}));
    f.animator.Advance(0.25f);
    EXPECT_EQ(f.log.back(), "Ended");
    EXPECT_EQ(f.animator.CurrentState(), "Done");
}

TEST(Animator, ATriggerIsUsedUpByTheTransitionItOpens) {
    Fixture f;
    f.animator.SetTrigger("poke");
    EXPECT_EQ(f.animator.CurrentState(), "Poke");
    // An any-state transition does not re-enter the state it leads to.
    f.animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(f.animator.StateTime(), 0.1f);
    f.animator.Play("Idle");
    // Had the trigger still been set, the any-state transition would lead back to Poke here.
    f.animator.Advance(0.1f);
    EXPECT_EQ(f.animator.CurrentState(), "Idle");
}

TEST(Animator, UnknownNamesChangeNothing) {
    Fixture f;
    f.animator.Play("Nowhere");
    f.animator.SetBool("nothing", true);
    EXPECT_EQ(f.animator.CurrentState(), "Idle");
    EXPECT_FALSE(f.animator.GetBool("nothing"));
    EXPECT_FLOAT_EQ(f.animator.ClipLength("Boom"), 0.5f);
    EXPECT_FLOAT_EQ(f.animator.ClipLength("Nowhere"), 0.0f);
}

TEST(Animator, PlayedAtItsEndAStateShowsItsFinalLookAtOnceAndFiresNothing) {
    Fixture f;
    // Position 1.0 means the end although the clip lasts 0.5 s. The earlier sprite and both events
    // are skipped, and the state is still Boom right after the call.
    f.animator.Play("Boom", 1.0f);
    EXPECT_EQ(f.animator.CurrentState(), "Boom");
    EXPECT_FLOAT_EQ(f.object.transform().LocalScale().x, 2.0f);
    EXPECT_EQ(f.log, (std::vector<std::string>{"boom_1"}));
    // From its start instead, the clip's events follow on the clock, the last at its end.
    f.log.clear();
    // Playing the state it is already in starts it over. Four frames of 0.125 s then cover the
    // whole clip.
    f.animator.Play("Boom", 0.0f);
    f.engine.StepFrames(4, kFrame);
    EXPECT_EQ(f.log, (std::vector<std::string>{"boom_0", "Flash", "boom_1", "Ended"}));
}

}  // namespace
}  // namespace engine
