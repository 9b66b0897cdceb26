/*
 * Drives the Auto routines with fixed time steps and checks where the object stands after each
 * one. A host component runs the routines, and starting one runs its first step at once with the
 * last frame's delta, so tests that step the engine beforehand see movement right after Start. A
 * timed motion that has used up its duration stays alive for one more step, which sets the exact
 * end value and finishes.
 */
#include "shell/motion/auto.h"

#include "engine/core/engine.h"
#include "engine/core/routine_runner.h"
#include "engine/time/time.h"
#include "engine/util/random.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using engine::Vec3;

// An eighth of a second is exact in binary, so sums such as 4 * 0.125 = 0.5 hit the end of a
// duration without rounding.
constexpr float kFrame = 0.125f;

// Has no behaviour of its own; routines need a component to run on.
class Host final : public engine::Component {};

// The members initialise in this order, and each one needs the one before it.
struct Fixture {
    engine::Engine engine;
    engine::GameObject& object = engine.CreateGameObject("piece");
    Host& host = object.AddComponent<Host>();

    void Start(engine::Routine routine) { host.StartRoutine(std::move(routine)); }
    bool Running() const { return engine::RoutineRunner::Current().RunningRoutineCount(host) > 0; }
    Vec3 World() const { return object.transform().Position(); }
};

TEST(Auto, CurveToGlobalFollowsTheBezierAndSnapsAfterTheDuration) {
    Fixture f;
    f.engine.Step(kFrame);  // the first step advances by the frame's delta, as every later one
    const Vec3 control{0, 4, 0};
    const Vec3 target{4, 0, 0};
    // This already uses one frame: 0.125 / 0.5 gives t = 0.25.
    f.Start(Auto::CurveToGlobal(f.object, control, target, 0.5f));
    // t = 0.25: (1-t)^2 * 0 + 2(1-t)t * control + t^2 * target
    EXPECT_FLOAT_EQ(f.World().x, 0.0625f * 4.0f);
    EXPECT_FLOAT_EQ(f.World().y, 2.0f * 0.75f * 0.25f * 4.0f);
    f.engine.StepFrames(3, kFrame);
    EXPECT_EQ(f.World(), target);
    EXPECT_TRUE(f.Running()) << "it ends on the step after reaching the end";
    f.engine.Step(kFrame);
    EXPECT_FALSE(f.Running());
}

TEST(Auto, ALongFrameReachesTheEndThenSnapsOnTheNext) {
    Fixture f;
    f.object.transform().SetPosition({1, 1, 0});
    f.Start(
        Auto::CurveToGlobal(f.object, {5, 5, 0}, {2, 0, 0}, 1.0f, engine::AutoEaseType::SineOut));
    // Three seconds on a motion of one second: progress stops at 1, so the object lands on the
    // target instead of flying past it. The curve's end is only near the target because of
    // rounding; the snap below is exact.
    f.engine.Step(3.0f);
    EXPECT_NEAR(f.World().x, 2.0f, 1e-5f);
    EXPECT_NEAR(f.World().y, 0.0f, 1e-5f);
    EXPECT_TRUE(f.Running());
    f.object.transform().SetPosition({9, 9, 0});  // whatever happened since: the end snaps back
    f.engine.Step(kFrame);
    EXPECT_EQ(f.World(), (Vec3{2, 0, 0}));
    EXPECT_FALSE(f.Running());
}

TEST(Auto, QuadOutCoversThreeQuartersInHalfTheTime) {
    Fixture f;
    f.engine.Step(kFrame);
    f.Start(Auto::MoveTo(f.object, {8, 0, 0}, 0.5f, engine::AutoEaseType::QuadOut));
    f.engine.Step(kFrame);  // 0.25 of 0.5 s used
    // QuadOut at half the time gives 1 - (1 - 0.5)^2 = 0.75, and 0.75 * 8 = 6.
    EXPECT_FLOAT_EQ(f.object.transform().LocalPosition().x, 6.0f);
}

TEST(Auto, ZeroDurationPlacesAtTheTargetAtOnce) {
    struct Case {
        const char* name;
        float duration;
    };
    for (const Case c : {Case{"zero", 0.0f}, Case{"negative", -1.0f}}) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // No step follows, so the routine must place the object and finish within Start.
        f.Start(Auto::CurveToGlobal(f.object, {3, 3, 0}, {1, 2, 0}, c.duration,
                                    [](float t) { return t; }));
        EXPECT_EQ(f.World(), (Vec3{1, 2, 0}));
        EXPECT_FALSE(f.Running());
    }
}

TEST(Auto, FromFormsEndAtTheCurrentValue) {
    Fixture f;
    f.engine.Step(kFrame);
    f.object.transform().SetLocalScale(2.0f);
    f.object.transform().SetLocalRotation(90.0f);
    // The current value is read as the end when the routine starts. The first step uses 0.125 of
    // 0.25 s, so the scale is halfway from 0 to 2 and the rotation halfway from 0 to 90.
    f.Start(Auto::ScaleFrom(f.object, {0, 0, 0}, 0.25f));
    f.Start(Auto::RotateFrom(f.object, 0.0f, 0.25f));
    EXPECT_EQ(f.object.transform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(f.object.transform().LocalRotation(), 45.0f);
    f.engine.StepFrames(2, kFrame);
    EXPECT_EQ(f.object.transform().LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(f.object.transform().LocalRotation(), 90.0f);
}

TEST(Auto, ARoutineWhoseObjectDiesEndsQuietly) {
    Fixture f;
    engine::GameObject& piece = f.engine.CreateGameObject("flying");
    bool after = false;
    // The captures live in the lambda object, not in the coroutine's frame, so flight has to stay
    // a named local until the routine has ended.
    auto flight = [&, handle = engine::Handle<engine::GameObject>(piece)]() -> engine::Routine {
        co_await Auto::MoveToGlobal(handle, {5, 0, 0}, 1.0f);
        after = true;
    };
    f.Start(flight());
    f.engine.Step(kFrame);
    engine::Destroy(piece);
    f.engine.StepFrames(3, kFrame);
    EXPECT_TRUE(after) << "the motion ended without touching the dead object";
    EXPECT_FALSE(f.Running());
}

TEST(Auto, ShakeStaysWithinTheAmountAndRestoresTheStart) {
    Fixture f;
    engine::SeedRandom(7);
    f.object.transform().SetLocalPosition({1, 1, 0});
    f.Start(Auto::Shake(f.object, {0.5f, 0.25f, 0}, 0.5f));
    for (int i = 0; i < 3; ++i) {
        const Vec3 p = f.object.transform().LocalPosition();
        EXPECT_LE(std::abs(p.x - 1.0f), 0.5f);
        EXPECT_LE(std::abs(p.y - 1.0f), 0.25f);
        EXPECT_TRUE(f.Running());
        f.engine.Step(kFrame);
    }
    // The loop used 0.375 s, since the start added no time. The first of these steps reaches 0.5
    // s, and the second restores the position and ends.
    f.engine.StepFrames(2, kFrame);
    EXPECT_EQ(f.object.transform().LocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_FALSE(f.Running());
}

TEST(Auto, WaitsCountFrameTime) {
    Fixture f;
    bool flag = false;
    f.Start(Auto::Wait(0.25f));  // started between frames: its first step adds no time
    f.engine.StepFrames(2, kFrame);
    EXPECT_TRUE(f.Running()) << "the duration is used up; it ends on the next step";
    f.engine.Step(kFrame);
    EXPECT_FALSE(f.Running());
    f.Start(Auto::WaitUntil([&] { return flag; }));
    f.engine.StepFrames(3, kFrame);
    EXPECT_TRUE(f.Running());
    flag = true;
    f.engine.Step(kFrame);
    EXPECT_FALSE(f.Running());
}

TEST(Auto, WaveRunsMidToTopToMidOverHalfAPeriod) {
    engine::Engine engine;  // game time starts at 0
    EXPECT_FLOAT_EQ(Auto::Wave(1.0f, 0.0f, 2.0f, 0.0f), 1.0f);
    EXPECT_NEAR(Auto::Wave(1.0f, 0.0f, 2.0f, 0.25f), 2.0f, 1e-5f);
    EXPECT_NEAR(Auto::Wave(1.0f, 0.0f, 2.0f, 0.5f), 1.0f, 1e-5f);
    engine.Step(0.25f);
    // Game time and offset add up: 0.25 + 0 gives the same peak as offset 0.25 did at time 0.
    EXPECT_NEAR(Auto::Wave(1.0f, 0.0f, 2.0f, 0.0f), 2.0f, 1e-5f);
    // 0.25 + 0.5 = 0.75 of the way from 0 to 4 is 3.
    EXPECT_NEAR(Auto::Loop(1.0f, 0.0f, 4.0f, 0.5f), 3.0f, 1e-5f);
    // A zero duration gives the first bound instead of dividing by zero.
    EXPECT_FLOAT_EQ(Auto::Wave(0.0f, 3.0f, 5.0f, 0.0f), 3.0f);
}

}  // namespace
}  // namespace shell
