/*
 * Checks when an idle engine asks for its next frame. Each case leaves one kind of work pending in
 * a fresh Fixture, such as a routine, a tween, a scene load or queued input, and compares the wake
 * time, taken relative to the unscaled clock, with the expected delay. A delay of 0 means the very
 * next frame, and an empty optional means that nothing will ever need one. The last test sleeps up
 * to such a deadline and resumes the waiting routine.
 */
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_makers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace engine {
namespace {

constexpr float kFrame = 0.125f;  // exact in binary

class Host final : public Component {};

// An engine stepped a few frames so that its clock is past zero, with one component to own
// routines.
struct Fixture {
    // Runs after the member initialisers, so the host already exists and lives through these
    // frames. Four steps of 0.125 put the clock at 0.5.
    Fixture() { engine.StepFrames(4, kFrame); }
    // Must stay above host, whose initialiser uses it: members are initialised in the order of
    // declaration.
    Engine engine;
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
    float value = 0.0f;
    // From now on, when the next frame is needed (none: never).
    [[nodiscard]] std::optional<double> WakeIn() const {
        // NextWake gives an absolute time on the unscaled clock, hence the subtraction.
        const std::optional<double> wake = engine.NextWake();
        if (!wake) return std::nullopt;
        return *wake - Time::UnscaledNow();
    }
};

// Awaits one routine inside another. The function object is a by-value parameter, so it lives in
// the coroutine's frame for as long as the wait lasts.
Routine Wait(std::function<Routine()> make) {
    co_await make();
}

TEST(EngineNextWake, ComesFromWhatThePendingWorkWaitsFor) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> arrange;
        std::optional<double> wakeIn;
    };
    const auto routine = [](std::function<Routine()> make) {
        return [make](Fixture& f) { f.host.StartRoutine(Wait(make)); };
    };
    const Case cases[] = {
        {"nothing pending", [](Fixture&) {}, std::nullopt},
        {"a timed wait: its deadline", routine([]() -> Routine { co_await WaitSeconds{2.0f}; }),
         2.0},
        {"a scaled wait at half speed: twice as long",
         [&](Fixture& f) {
             // Two scaled seconds at half speed take 2 / 0.5 = 4 real ones. No row sets the scale
             // back, and later rows expect plain delays, so each new Fixture has to begin at scale
             // 1.
             Time::SetTimeScale(0.5f);
             routine([]() -> Routine { co_await WaitSeconds{2.0f}; })(f);
         },
         4.0},
        {"a scaled wait while paused: never on its own",
         [&](Fixture& f) {
             Time::SetTimeScale(0.0f);
             routine([]() -> Routine { co_await WaitSeconds{2.0f}; })(f);
         },
         std::nullopt},
        {"a real-time wait ignores the scale",
         [&](Fixture& f) {
             Time::SetTimeScale(0.0f);
             routine([]() -> Routine { co_await WaitSecondsRealtime{1.5f}; })(f);
         },
         1.5},
        {"the earliest of two waits",
         [&](Fixture& f) {
             routine([]() -> Routine { co_await WaitSeconds{3.0f}; })(f);
             routine([]() -> Routine { co_await WaitSeconds{0.5f}; })(f);
         },
         0.5},
        {"the next frame", routine([]() -> Routine { co_await NextFrame{}; }), 0.0},
        {"a predicate is polled",
         routine([]() -> Routine { co_await WaitUntil{[] { return false; }}; }), 0.0},
        {"a playing tween",
         [](Fixture& f) {
             (void)FloatTween([&f] { return f.value; }, [&f](float v) { f.value = v; }, 1, 5);
         },
         0.0},
        {"a paused tween",
         [](Fixture& f) {
             FloatTween([&f] { return f.value; }, [&f](float v) { f.value = v; }, 1, 5).Pause();
         },
         std::nullopt},
        {"a scene load", [](Fixture& f) { (void)f.engine.LoadScene("elsewhere"); }, 0.0},
        {"a component yet to start",
         [](Fixture& f) { f.engine.CreateGameObject("new").AddComponent<Host>(); }, 0.0},
        {"queued input",
         [](Fixture&) {
             Input::PointerDown({10, 10});
         },
         0.0},
        {"a destroy", [](Fixture& f) { f.engine.Destroy(f.host.gameObject()); }, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.engine.Step(kFrame);  // the host has started
        c.arrange(f);
        const std::optional<double> wakeIn = f.WakeIn();
        // An ASSERT, so that the test stops here and an empty wakeIn is never dereferenced below.
        ASSERT_EQ(wakeIn.has_value(), c.wakeIn.has_value());
        if (c.wakeIn) {
            EXPECT_NEAR(*wakeIn, *c.wakeIn, 1e-6);
        }
    }
}

// Waits 3 s, then notes the frame's delta.
Routine WaitThenNoteDelta(std::optional<float>& deltaWhenDone) {
    co_await WaitSeconds{3.0f};
    deltaWhenDone = Time::DeltaTime();
}

TEST(EngineNextWake, IdleTimeUpToTheDeadlineEndsTheWaitWithAFrameSizedStep) {
    Fixture f;
    f.engine.Step(kFrame);
    std::optional<float> deltaWhenDone;
    f.host.StartRoutine(WaitThenNoteDelta(deltaWhenDone));
    const double sleep = *f.WakeIn();
    // The wait is 3 s: 2.875 pass as idle time and the last 0.125 as the step. The routine ends in
    // that frame and sees a delta of 0.125, not 3.
    Time::AddIdleTime(sleep - kFrame);
    f.engine.Step(kFrame);
    EXPECT_EQ(deltaWhenDone, kFrame);
    EXPECT_FALSE(f.engine.NextWake().has_value());
}

}  // namespace
}  // namespace engine
