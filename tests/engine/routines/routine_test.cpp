/*
 * Starts coroutines on components, steps the engine by hand and checks when each one resumes, ends
 * or is cut off. StartRoutine runs a routine up to its first wait; after that Step drives it, one
 * frame at a time, until it finishes, throws, is stopped, or its component or object goes away.
 * Results are gathered in locals that the routines hold by reference, so those locals have to
 * outlive whatever may still resume. The later tests look at the awkward endings: frames destroyed
 * along with their owner, and exceptions from nested routines or wait predicates.
 */
#include "engine/routines/routine.h"

#include "engine/core/engine.h"
#include "engine/core/routine_runner.h"
#include "engine/time/time.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 0.1f;

// Adds nothing of its own: routines are started on a component, and this is one to start them on.
class Host final : public Component {};

// Member order matters. The host is created through the engine, so it comes after it, and steps
// comes first so that it is destroyed last, when no routine frame can refer to it any more.
struct Fixture {
    std::vector<std::string> steps;
    Engine engine;
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
};

// The name is taken by value so that it is copied into the coroutine frame. A reference to a
// temporary string would dangle by the time the second step reads it.
Routine Note(std::vector<std::string>& steps, std::string name) {
    steps.push_back(name + ".first");
    co_await NextFrame{};
    steps.push_back(name + ".second");
}

TEST(Routine, FirstStepRunsInsideStartThenOncePerFrame) {
    Fixture f;
    f.host.StartRoutine(Note(f.steps, "a"));
    EXPECT_EQ(f.steps, (std::vector<std::string>{"a.first"}));
    f.engine.Step(kFrame);
    EXPECT_EQ(f.steps, (std::vector<std::string>{"a.first", "a.second"}));
    // A finished routine must also leave the runner's books, not merely stop doing things.
    EXPECT_EQ(RoutineRunner::Current().RunningRoutineCount(f.host), 0);
}

TEST(Routine, WaitsCountScaledAndRealTime) {
    struct Case {
        const char* name;
        float timeScale;
        bool realtime;
        int framesUntilDone;  // at 0.1 s a frame, waiting 0.5 s
    };
    // At scale 0.5 a frame of 0.1 s counts as 0.05 s, so 0.5 s takes 10 frames. Real time counts
    // the full 0.1 s even at scale 0, where a scaled wait would make no progress.
    const Case cases[] = {
        {"scaled at 1", 1.0f, false, 5},
        {"scaled at 0.5", 0.5f, false, 10},
        {"realtime ignores scale", 0.5f, true, 5},
        {"realtime while paused", 0.0f, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        // A coroutine lambda reaches its captures through the closure object, not through a copy
        // in its frame. The closure is therefore a named local; a temporary would be gone when the
        // routine resumes.
        auto wait = [&]() -> Routine {
            if (c.realtime) {
                co_await WaitSecondsRealtime{0.5f};
            } else {
                co_await WaitSeconds{0.5f};
            }
            done = true;
        };
        f.host.StartRoutine(wait());
        int frames = 0;
        // The cap turns a wait that does not end into a failed expectation instead of a hang.
        while (!done && frames < 100) {
            f.engine.Step(kFrame);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilDone);
        // The scale is set through a static call rather than on the fixture, so it is put back
        // before the next case.
        Time::SetTimeScale(1.0f);
    }
}

// Predicates too big for a std::function's own buffer: a std::function made in the co_await
// expression was freed twice (GCC 12), which ASan reports here.
TEST(Routine, AWaitOnAPredicateWithManyCapturesEndsCleanly) {
    Fixture f;
    bool gate = false;
    int a = 1, b = 2, done = 0;
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[&gate, &a, &b] { return gate && a + b == 3; }};
        co_await WaitWhile{[&gate, &a, &b] { return !gate || a + b != 3; }};
        ++done;
    };
    f.host.StartRoutine(routine());
    // Two frames with the gate shut keep the first wait's predicate alive across resumptions;
    // opening it then lets both waits finish within three frames.
    f.engine.StepFrames(2, kFrame);
    gate = true;
    f.engine.StepFrames(3, kFrame);
    EXPECT_EQ(done, 1);
}

TEST(Routine, WaitUntilAndWhileCheckOncePerFrame) {
    Fixture f;
    bool gate = false;
    int until = 0, whileCount = 0;
    auto untilRoutine = [&]() -> Routine {
        co_await WaitUntil{[&] { return gate; }};
        ++until;
    };
    auto whileRoutine = [&]() -> Routine {
        co_await WaitWhile{[&] { return !gate; }};
        ++whileCount;
    };
    f.host.StartRoutine(untilRoutine());
    f.host.StartRoutine(whileRoutine());
    f.engine.StepFrames(3, kFrame);
    EXPECT_EQ(until + whileCount, 0);
    gate = true;
    // The two predicates are opposites, so one change of the gate must release both routines in
    // the same frame.
    f.engine.Step(kFrame);
    EXPECT_EQ(until, 1);
    EXPECT_EQ(whileCount, 1);
}

TEST(Routine, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Fixture f;
    auto parent = [&]() -> Routine {
        f.steps.push_back("parent.before");
        co_await Note(f.steps, "child");
        f.steps.push_back("parent.after");
    };
    f.host.StartRoutine(parent());
    EXPECT_EQ(f.steps, (std::vector<std::string>{"parent.before", "child.first"}));
    // One step finishes the child and carries on with the parent: returning from a nested routine
    // costs no extra frame.
    f.engine.Step(kFrame);
    EXPECT_EQ(f.steps, (std::vector<std::string>{"parent.before", "child.first", "child.second",
                                                 "parent.after"}));
}

TEST(Routine, DiesSilentlyWithItsHost) {
    Fixture f;
    int after = 0;
    auto longWait = [&]() -> Routine {
        co_await WaitSeconds{1.0f};
        ++after;
    };
    f.host.StartRoutine(longWait());
    f.engine.Step(kFrame);
    Destroy(f.host.gameObject());
    // 20 frames make 2 s, well past the 1 s wait, so a surviving routine would have shown itself.
    f.engine.StepFrames(20, kFrame);
    EXPECT_EQ(after, 0);
}

TEST(Routine, StopsWhenItsObjectIsDeactivated) {
    Fixture f;
    int after = 0;
    auto waitFrame = [&]() -> Routine {
        co_await NextFrame{};
        ++after;
    };
    f.host.StartRoutine(waitFrame());
    // Off and on again before a frame passes. Deactivation ends the routine for good, and
    // reactivation must not bring it back.
    f.host.gameObject().SetActive(false);
    f.host.gameObject().SetActive(true);
    f.engine.StepFrames(3, kFrame);
    EXPECT_EQ(after, 0);
}

TEST(Routine, ThrowingRoutineIsLoggedAndEnded) {
    Fixture f;
    LogCapture log;
    auto throwing = [&]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    f.host.StartRoutine(throwing());
    f.engine.Step(kFrame);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failed: boom"));
    EXPECT_EQ(RoutineRunner::Current().RunningRoutineCount(f.host), 0);
}

TEST(Routine, StopRoutineEndsOnlyThatOne) {
    Fixture f;
    int a = 0, b = 0;
    // No captures here: the counter comes in as a reference parameter, so each routine's frame
    // refers to its own int and the closure doesn't matter.
    auto count = [](int& counter) -> Routine {
        while (true) {
            ++counter;
            co_await NextFrame{};
        }
    };
    const RoutineId first = f.host.StartRoutine(count(a));
    f.host.StartRoutine(count(b));
    f.engine.Step(kFrame);
    f.host.StopRoutine(first);
    f.engine.StepFrames(2, kFrame);
    // Both counters reach 1 in StartRoutine and 2 in the first step. The two frames after the stop
    // move b alone, to 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Owns a routine whose local, as it dies, reads the component: the frame must go first.
class Owner final : public Component {
public:
    explicit Owner(std::vector<std::string>& farewells) : _farewells(farewells) {}
    // The first step runs inside this call, so the Farewell already exists in the frame before
    // Awake returns.
    void Awake() override { StartRoutine(Wait()); }

private:
    // Its destructor goes through the component to the game object's name, so both must still be
    // alive when the coroutine frame is destroyed.
    struct Farewell {
        Owner& owner;
        ~Farewell() { owner._farewells.push_back(owner.gameObject().Name()); }
    };
    Routine Wait() {
        const Farewell farewell{*this};
        // Far longer than the two frames the test steps at most, so the routine is cut off here
        // and does not end by itself.
        co_await WaitSeconds{10.0f};
    }
    std::vector<std::string>& _farewells;
};

TEST(Routine, ItsFrameDiesBeforeItsOwnerHoweverTheOwnerGoes) {
    struct Case {
        const char* name;
        // The engine is passed as a reference to its unique_ptr so that one case can destroy it
        // outright.
        void (*end)(std::unique_ptr<Engine>& engine, GameObject& parent, Owner& owner);
    };
    const Case cases[] = {
        {"component destroyed", [](auto& e, GameObject&, Owner& o) { e->Destroy(o); }},
        {"object destroyed", [](auto& e, GameObject&, Owner& o) { e->Destroy(o.gameObject()); }},
        {"parent destroyed", [](auto& e, GameObject& p, Owner&) { e->Destroy(p); }},
        {"object deactivated",
         [](auto&, GameObject&, Owner& o) { o.gameObject().SetActive(false); }},
        {"scene left", [](auto& e, GameObject&, Owner&) { e->LoadScene("next"); }},
        {"engine torn down", [](auto& e, GameObject&, Owner&) { e.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the engine, because farewells may still be added while the engine is
        // being torn down.
        std::vector<std::string> farewells;
        auto engine = std::make_unique<Engine>();
        engine->RegisterScene("next", [] {});
        GameObject& parent = engine->CreateGameObject("parent");
        Owner& owner = engine->CreateGameObject("owner", &parent).AddComponent<Owner>(farewells);
        engine->Step(kFrame);
        c.end(engine, parent, owner);
        // The engine is null after the teardown case. In the others a further frame lets work that
        // was put off take place; parent and owner may be gone by now and are not touched again.
        if (engine) engine->Step(kFrame);
        // Exactly one entry: the frame was destroyed, and not twice.
        EXPECT_EQ(farewells, std::vector<std::string>{"owner"});
    }
}

TEST(Routine, ANestedRoutineThatThrowsEndsItsParentAndIsLoggedOnce) {
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "in its first step" : "after a wait");
        Fixture f;
        LogCapture log;
        auto child = [atOnce]() -> Routine {
            // The co_await makes this a coroutine even when the branch is skipped, so with atOnce
            // the throw happens in the first step, inside StartRoutine, which must not let it out.
            if (!atOnce) co_await NextFrame{};
            throw std::runtime_error("boom");
        };
        auto parent = [&]() -> Routine {
            co_await child();
            f.steps.push_back("parent.after");
        };
        f.host.StartRoutine(parent());
        f.engine.StepFrames(3, kFrame);
        EXPECT_TRUE(f.steps.empty());
        // The exception passes through child and parent, yet it must be reported once, not once
        // for each.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failed: boom"));
        EXPECT_EQ(RoutineRunner::Current().RunningRoutineCount(f.host), 0);
    }
}

TEST(Routine, AThrowingWaitPredicateEndsItsRoutineNotTheFrame) {
    Fixture f;
    LogCapture log;
    int updates = 0;
    // Counts frames in LateUpdate, which shows that the rest of the frame still runs after a
    // predicate has thrown.
    class Ticker final : public Component {
    public:
        explicit Ticker(int& count) : _count(count) {}
        void LateUpdate() override { ++_count; }

    private:
        int& _count;
    };
    f.host.gameObject().AddComponent<Ticker>(updates);
    auto waiting = [&]() -> Routine {
        // The return type is spelled out because a lambda that only throws would be deduced as
        // void and could not serve as a predicate.
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad gate"); }};
        f.steps.push_back("after");
    };
    f.host.StartRoutine(waiting());
    f.engine.StepFrames(2, kFrame);
    EXPECT_TRUE(f.steps.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failed: bad gate"));
    EXPECT_EQ(updates, 2);
}

}  // namespace
}  // namespace engine
