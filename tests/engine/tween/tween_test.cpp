/*
 * Drives tweens, sequences and their runner through a real Engine, stepped by hand with fixed
 * frame times. Makers and MakeSequence return handles, while the engine's frame moves the tweens,
 * writes values through the setters and runs the callbacks. The tests then look at the written
 * value, at the order of noted events and at whether the handle is still active. Each test builds
 * its own Fixture, or one per case, and the engine has to exist before a tween is made.
 */
#include "engine/tween/tween.h"

#include "engine/core/engine.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Durations below are multiples of this: 0.25 s is two frames, 0.5 s four and 1 s eight.
constexpr float kFrame = 0.125f;  // exact in binary, so frame sums hit durations exactly

// Adds nothing to Component; it is there so that a routine has something to run on.
class Host final : public Component {};

// The callbacks made here capture this fixture's address, so it must stay in place and outlive the
// frames that run them.
struct Fixture {
    Engine engine;
    float value = 0.0f;
    std::vector<std::string> events;

    // Linear easing makes the expected value plain arithmetic: from 0 to 1 over 1 s, frame n
    // leaves n / 8. The target is absolute unless the caller adds SetRelative.
    Tween Linear(float to, float duration) {
        return FloatTween([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(AutoEaseType::Linear);
    }
    // The name is captured by value, because the callback runs long after the argument is gone.
    std::function<void()> Note(std::string name) {
        return [this, name] { events.push_back(name); };
    }
};

// One second is eight frames, so the tween is still active after seven and ends on the eighth. The
// three frames after that show that the completion callback does not run again.
TEST(Tween, AdvancesOncePerFrameAndCompletesOnTheLastFrame) {
    Fixture f;
    int completions = 0;
    Tween tween = f.Linear(1.0f, 1.0f).OnComplete([&] { ++completions; });
    EXPECT_TRUE(tween.IsActive());
    f.engine.StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(f.value, 0.5f);
    f.engine.StepFrames(3, kFrame);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    f.engine.Step(kFrame);
    EXPECT_FLOAT_EQ(f.value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    f.engine.StepFrames(3, kFrame);
    EXPECT_EQ(completions, 1);
}

// Halfway through, QuadOut gives 1 - 0.5 * 0.5 = 0.75. The handle is dropped at once and the tween
// still runs, so its life does not hang on the handle.
TEST(Tween, DefaultEaseIsQuadOut) {
    Fixture f;
    (void)FloatTween([&] { return f.value; }, [&](float v) { f.value = v; }, 1.0f, 1.0f);
    f.engine.StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(f.value, 0.75f);
}

// The 0.25 s delay ends with the second frame, and the start value is read then, not when the
// tween is built. Half a second later it is halfway from 4 to 20, which is 12; a start read at
// building would give 15.
TEST(Tween, ReadsStartValuesWhenItStartsAfterItsDelay) {
    Fixture f;
    f.value = 10.0f;
    f.Linear(20.0f, 1.0f).SetDelay(0.25f).OnStart(f.Note("start"));
    f.value = 0.0f;  // changed after building: the tween must start from here
    f.engine.Step(kFrame);
    EXPECT_TRUE(f.events.empty());
    f.value = 4.0f;  // and from here, the value at the end of the delay
    f.engine.Step(kFrame);
    EXPECT_EQ(f.events, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(f.value, 4.0f);
    f.engine.StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(f.value, 12.0f);
}

// The end is 3 + 2 = 5; taken as an absolute target it would be 2.
TEST(Tween, RelativeEndIsAnOffsetFromTheStart) {
    Fixture f;
    f.value = 3.0f;
    f.Linear(2.0f, 0.25f).SetRelative();
    f.engine.StepFrames(2, kFrame);
    EXPECT_FLOAT_EQ(f.value, 5.0f);
}

TEST(Tween, LoopsRestartOrYoyo) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> values;  // after each frame, 0.5 s cycles, two loops
    };
    // On the fourth frame one cycle ends and the next begins. Restart already shows the new
    // cycle's 0 there, and its end value 1 appears only after the last cycle, while Yoyo shows 1
    // because the way back starts from it.
    const Case cases[] = {
        {"restart", LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {"yoyo", LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Tween tween = f.Linear(1.0f, 0.5f).SetLoops(2, c.type);
        for (const float expected : c.values) {
            // Asked before each step, so the tween has to last through the eighth frame and not
            // end early.
            EXPECT_TRUE(tween.IsActive());
            f.engine.Step(kFrame);
            EXPECT_FLOAT_EQ(f.value, expected);
        }
        EXPECT_FALSE(tween.IsActive());
    }
}

// 41 frames are 5.125 s, or 20.5 cycles of 0.25 s. The value is 0.5 halfway through a cycle in
// either direction, so this shows that it keeps moving, not which way it is going.
TEST(Tween, EndlessYoyoKeepsGoing) {
    Fixture f;
    Tween tween = f.Linear(1.0f, 0.25f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
    f.engine.StepFrames(41, kFrame);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(f.value, 0.5f);
}

// The unscaled tween ignores the paused game but keeps its own scale: two frames of 0.125 s at
// double speed make 0.25 * 2 = 0.5 s. The other one gets no time, yet waits and stays active.
TEST(Tween, TimeScaleAndUnscaledTime) {
    Fixture f;
    Time::SetTimeScale(0.0f);  // the game is paused
    float unscaled = 0.0f;
    FloatTween([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(AutoEaseType::Linear)
        .SetUnscaledTime()
        .SetTimeScale(2.0f);
    Tween paused = f.Linear(1.0f, 1.0f);
    f.engine.StepFrames(2, kFrame);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_FLOAT_EQ(f.value, 0.0f);
    EXPECT_TRUE(paused.IsActive());
}

// A plain kill leaves the value where two frames took it, 0.25, and runs no completion callback.
// Killing with completion writes the end value first. The frames after it show that nothing writes
// any more.
TEST(Tween, KillWithOrWithoutCompleting) {
    struct Case {
        const char* name;
        bool complete;
        float valueAfter;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"kill", false, 0.25f, {}},
        {"kill and complete", true, 1.0f, {"complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Tween tween = f.Linear(1.0f, 1.0f).OnComplete(f.Note("complete"));
        f.engine.StepFrames(2, kFrame);
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        f.engine.StepFrames(3, kFrame);
        EXPECT_FLOAT_EQ(f.value, c.valueAfter);
        EXPECT_EQ(f.events, c.events);
    }
}

// Nothing has been stepped and the delay is still ahead, so Complete has to skip the delay and
// start the tween itself before it can write the end.
TEST(Tween, CompleteJumpsToTheEndOfAnUnstartedTween) {
    Fixture f;
    Tween tween = f.Linear(7.0f, 1.0f).SetDelay(1.0f).OnComplete(f.Note("complete"));
    tween.Complete();
    EXPECT_FLOAT_EQ(f.value, 7.0f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST(Tween, BoundToADestroyedObjectDiesQuietly) {
    Fixture f;
    GameObject& object = f.engine.CreateGameObject("piece");
    // No BindTo here: the maker ties the tween to the object it moves. The plain float tween below
    // has no object of its own and must be bound by hand.
    Tween tween = LocalMoveTween(object, {4, 0, 0}, 1.0f).OnComplete(f.Note("complete"));
    Tween value = f.Linear(1.0f, 1.0f).BindTo(object).OnUpdate(f.Note("update"));
    f.engine.Step(kFrame);
    EXPECT_EQ(f.events, (std::vector<std::string>{"update"}));
    Destroy(object);
    f.events.clear();
    f.engine.Step(kFrame);  // the object goes at the end of this frame; its tweens already stop
    EXPECT_TRUE(f.events.empty());
    // Longer than either tween had left, so one that was still alive would have completed and left
    // a note.
    f.engine.StepFrames(10, kFrame);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_TRUE(f.events.empty());
}

// Ending a tween early must not bring it to life when its object is gone: no start, update or
// completion callback runs and the value stays 0. Each case takes another road to the same end,
// through the handle, the runner or a sequence.
TEST(Tween, BoundToADeadObjectDiesQuietlyWhenCompletedOrKilled) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> end;
    };
    const Case cases[] = {
        {"complete", [](Tween& tween) { tween.Complete(); }},
        {"kill and complete", [](Tween& tween) { tween.Kill(true); }},
        {"kill all and complete", [](Tween&) { TweenRunner::Current().KillAll(true); }},
        {"complete its sequence",
         [](Tween& tween) {
             Sequence sequence = MakeSequence();
             sequence.Append(tween);
             sequence.Complete();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        GameObject& object = f.engine.CreateGameObject("piece");
        // Taken while the object still exists, since the reference must not be used once the next
        // step has removed it. The handle can still be passed to BindTo afterwards.
        const Handle<GameObject> handle(object);
        Destroy(object);
        f.engine.Step(kFrame);  // the object goes at the end of this frame
        Tween tween = f.Linear(1.0f, 1.0f)
                          .BindTo(handle)
                          .OnStart(f.Note("start"))
                          .OnUpdate(f.Note("update"))
                          .OnComplete(f.Note("complete"));
        c.end(tween);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FLOAT_EQ(f.value, 0.0f);
        EXPECT_TRUE(f.events.empty());
    }
}

// The update callback calls Complete on the tween that is running it, from a frame step or from
// within Complete itself. Both must stop after one completion instead of calling each other
// without end.
TEST(Tween, CompleteFromItsOwnUpdateEndsOnce) {
    struct Case {
        const char* name;
        bool completeFirst;  // else a frame step reaches the update
    };
    const Case cases[] = {{"during a step", false}, {"during Complete", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        int completions = 0;
        Tween tween = f.Linear(1.0f, 1.0f).OnComplete([&] { ++completions; });
        // Added in a statement of its own because the callback needs the finished handle. It holds
        // that handle by reference, so the handle must stay in scope while frames run.
        tween.OnUpdate([&] { tween.Complete(); });
        if (c.completeFirst) tween.Complete();
        f.engine.StepFrames(2, kFrame);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FLOAT_EQ(f.value, 1.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tween, ACompletedTweenWritesItsExactEndValue) {
    struct Case {
        const char* name;
        Ease ease;
        int loops;
        float end;
    };
    constexpr float kStart = 100.1f;
    constexpr float kEnd = 0.3f;  // 100.1 + (0.3 - 100.1) is not 0.3 in floats
    // The end value must be written as given, not computed from the eased time. The custom ease
    // stops at 0.9, which would leave about 100.1 - 89.82 = 10.28, yet the tween must end on 0.3.
    // Two yoyo loops must give back the start value just as exactly.
    const Case cases[] = {
        {"linear", AutoEaseType::Linear, 1, kEnd},
        {"expo out", AutoEaseType::ExpoOut, 1, kEnd},
        {"elastic out", AutoEaseType::ElasticOut, 1, kEnd},
        {"elastic with its own amplitude", Ease::Elastic(EaseMode::Out, 2.0f, 0.4f), 1, kEnd},
        {"custom ease ending short", Ease::Custom([](float t) { return 0.9f * t; }), 1, kEnd},
        {"yoyo back to the start", AutoEaseType::ExpoInOut, 2, kStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool byComplete : {false, true}) {
            SCOPED_TRACE(byComplete ? "by Complete" : "by stepping");
            Fixture f;
            f.value = kStart;
            Tween tween = f.Linear(kEnd, 0.5f).SetEase(c.ease).SetLoops(c.loops, LoopType::Yoyo);
            // Lets the tween start and read its start value before Complete cuts it short.
            f.engine.Step(kFrame);
            if (byComplete) tween.Complete();
            // Enough for the longest case: two loops of 0.5 s take eight frames in all, counting
            // the one above.
            f.engine.StepFrames(8, kFrame);
            EXPECT_FALSE(tween.IsActive());
            EXPECT_EQ(f.value, c.end);
        }
    }
}

// MoveTween takes a world position: with the parent at x = 10, a target of 12 leaves the child at
// local x = 2. The single scale number applies to all three axes.
TEST(Tween, TransformMakersReachTheirTargets) {
    Fixture f;
    GameObject& parent = f.engine.CreateGameObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    GameObject& object = f.engine.CreateGameObject("child", &parent);
    (void)MoveTween(object, {12, 3, 0}, 0.5f);
    (void)ScaleTween(object, 2.0f, 0.5f);
    (void)RotateTween(object, 90.0f, 0.5f);
    f.engine.StepFrames(4, kFrame);
    EXPECT_EQ(object.transform().LocalPosition(), (Vec3{2, 3, 0}));
    EXPECT_EQ(object.transform().LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(object.transform().LocalRotation(), 90.0f);
}

// Both last one second, but the punch takes its strength before the duration and the shake after
// it. Two frames in, the scale must be away from its start, so a tween that does nothing would
// fail; after eight, both must be back exactly.
TEST(Tween, PunchAndShakeEndWhereTheyStarted) {
    Fixture f;
    GameObject& object = f.engine.CreateGameObject("icon");
    object.transform().SetLocalPosition({1, 1, 0});
    Tween punch = PunchScaleTween(object, {0.3f, 0.3f, 0}, 1.0f, 2, 1.0f);
    Tween shake = ShakePositionTween(object, 1.0f, {0.2f, 0.2f, 0}, 10);
    f.engine.StepFrames(2, kFrame);
    EXPECT_NE(object.transform().LocalScale(), (Vec3{1, 1, 1}));
    f.engine.StepFrames(6, kFrame);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(object.transform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(object.transform().LocalPosition(), (Vec3{1, 1, 0}));
}

TEST(Sequence, PlacesTweensAndCallbacksOnOneTimeline) {
    Fixture f;
    float other = 0.0f;
    Sequence sequence = MakeSequence();
    // The appended tween fills 0 to 0.25 and the joined one starts with it and runs to 0.5. The
    // next append goes after the longer of the two, so its callback falls at 0.5 and the interval
    // ends the timeline at 0.75, the sixth frame. Insert uses absolute times and does not move
    // that point.
    sequence.Append(f.Linear(1.0f, 0.25f).OnStart(f.Note("a start")).OnComplete(f.Note("a end")))
        .Join(FloatTween([&] { return other; }, [&](float v) { other = v; }, 2.0f, 0.5f)
                  .SetEase(AutoEaseType::Linear)
                  .OnComplete(f.Note("joined end")))
        .AppendCallback(f.Note("callback at 0.5"))
        .AppendInterval(0.25f)
        .Insert(0.125f, f.Linear(5.0f, 0.125f).OnStart(f.Note("inserted start")))
        .InsertCallback(0.375f, f.Note("callback at 0.375"))
        .OnComplete(f.Note("sequence end"));
    const std::vector<std::vector<std::string>> expectedPerFrame = {
        {"a start", "inserted start"},  // the play head reaches 0.125 at the end of frame 1
        {"a end"},
        {"callback at 0.375"},
        {"joined end", "callback at 0.5"},
        {},
        {"sequence end"},
    };
    for (const auto& expected : expectedPerFrame) {
        f.events.clear();
        f.engine.Step(kFrame);
        EXPECT_EQ(f.events, expected);
    }
    // Both tweens on this value end at 0.25, and the inserted one has the last word.
    EXPECT_FLOAT_EQ(f.value, 5.0f);
    EXPECT_FLOAT_EQ(other, 2.0f);
    EXPECT_FALSE(sequence.IsActive());
}

// One step goes far past the 0.125 s timeline, so callbacks at its start and end, the whole tween
// and the sequence's own completion fall into the same frame and must keep their order.
TEST(Sequence, ALongFrameRunsEverythingItPassesInOrder) {
    Fixture f;
    Sequence sequence = MakeSequence();
    sequence.AppendCallback(f.Note("first"))
        .Append(f.Linear(1.0f, 0.125f).OnComplete(f.Note("tween")))
        .AppendCallback(f.Note("second"))
        .OnComplete(f.Note("end"));
    f.engine.Step(1.0f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"first", "tween", "second", "end"}));
}

// Both moves are built while x is 0. After three frames the first is done and the second halfway,
// at y = 0.5; a position remembered from building would have pulled x back to 0.
TEST(Sequence, StartValuesOfLaterTweensAreReadWhenTheyStart) {
    Fixture f;
    GameObject& object = f.engine.CreateGameObject("piece");
    Sequence sequence = MakeSequence();
    sequence.Append(LocalMoveXTween(object, 2.0f, 0.25f).SetEase(AutoEaseType::Linear))
        .Append(LocalMoveYTween(object, 1.0f, 0.25f).SetEase(AutoEaseType::Linear));
    f.engine.StepFrames(3, kFrame);
    EXPECT_EQ(object.transform().LocalPosition(), (Vec3{2, 0.5f, 0}))
        << "the second move keeps the x the first one reached";
}

TEST(Sequence, LoopsTimeScaleAndKill) {
    Fixture f;
    int completions = 0;
    Sequence sequence = MakeSequence();
    // The callback belongs to the inner tween, so it counts finished cycles rather than the end of
    // the sequence.
    sequence.Append(f.Linear(1.0f, 0.5f).OnComplete([&] { ++completions; }))
        .SetLoops(2, LoopType::Restart)
        .SetTimeScale(2.0f);
    f.engine.StepFrames(3, kFrame);  // 0.75 s of sequence time: into the second cycle
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(f.value, 0.5f);
    sequence.Kill();
    // Another second of sequence time, enough to finish the second cycle if the kill had not held.
    f.engine.StepFrames(4, kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(f.value, 0.5f);
}

// A sequence with no length does not complete while it is being built, which leaves time to attach
// OnComplete; the next frame ends it.
TEST(Sequence, AnEmptySequenceCompletesOnTheNextStep) {
    Fixture f;
    const Sequence sequence = MakeSequence().OnComplete(f.Note("end"));
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_TRUE(f.events.empty());
    f.engine.Step(kFrame);
    EXPECT_EQ(f.events, (std::vector<std::string>{"end"}));
}

// One frame is enough to start the sequence. A later Append is turned down with a logged warning,
// not an exception.
TEST(Sequence, RefusesChangesOnceStarted) {
    Fixture f;
    LogCapture capture;
    Sequence sequence = MakeSequence().AppendInterval(1.0f);
    f.engine.Step(kFrame);
    sequence.Append(f.Linear(1.0f, 0.25f));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "sequence that has started"));
}

TEST(Tween, ARoutineWaitsForATween) {
    Fixture f;
    Host& host = f.engine.CreateGameObject("host").AddComponent<Host>();
    bool resumed = false;
    // The lambda gets a name because the coroutine reaches its captures through the lambda object,
    // which must therefore outlive the routine's last resume.
    auto routine = [&]() -> Routine {
        co_await f.Linear(1.0f, 0.5f);
        resumed = true;
    };
    host.StartRoutine(routine());
    f.engine.StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(f.value, 1.0f);
    EXPECT_FALSE(resumed) << "the tween ended in this frame's tween phase, after routines ran";
    f.engine.Step(kFrame);
    EXPECT_TRUE(resumed);
}

// The return value is the number of tweens killed, here the one on the first object.
TEST(TweenRunner, KillTweensOfAnObjectLeavesOthers) {
    Fixture f;
    GameObject& a = f.engine.CreateGameObject("a");
    GameObject& b = f.engine.CreateGameObject("b");
    Tween onA = LocalMoveTween(a, {1, 0, 0}, 1.0f);
    Tween onB = LocalMoveTween(b, {1, 0, 0}, 1.0f);
    EXPECT_EQ(TweenRunner::Current().KillTweensOf(a), 1);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_TRUE(onB.IsActive());
}

// Each round's tweens last one frame, and none may still count as active after two. A handle kept
// from an ended tween must stay inactive even when its record serves a new one.
TEST(TweenRunner, ReusesItsRecords) {
    Fixture f;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20; ++i)
            (void)f.Linear(1.0f, 0.125f);
        f.engine.Step(kFrame);
        f.engine.Step(kFrame);
        EXPECT_EQ(TweenRunner::Current().ActiveCount(), 0);
    }
    Tween stale = f.Linear(1.0f, 0.125f);
    f.engine.StepFrames(2, kFrame);
    (void)f.Linear(1.0f, 1.0f);  // takes the freed record
    EXPECT_FALSE(stale.IsActive()) << "an old handle never names the new tween";
}

TEST(TweenRunner, WarnsOnceWhenLiveTweensPassTheSoftLimit) {
    Fixture f;
    LogCapture capture;
    for (int i = 0; i < TweenRunner::kSoftTweenLimit; ++i)
        (void)f.Linear(1.0f, 1.0f);
    EXPECT_EQ(TweenRunner::Current().ActiveCount(), TweenRunner::kSoftTweenLimit);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    TweenRunner::Current().KillAll();
    f.engine.Step(kFrame);
    // Starts from zero again after KillAll and goes 11 tweens past the limit. Reaching the limit
    // exactly gives no warning, and passing it by more than one still gives a single warning.
    for (int i = 0; i <= TweenRunner::kSoftTweenLimit + 10; ++i)
        (void)f.Linear(1.0f, 1.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "endless tweens"));
}

// The callback throws in both frames. The exception stays inside the engine's step and ends up in
// the log, and the tween still writes its end value and finishes.
TEST(Tween, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    Fixture f;
    LogCapture capture;
    Tween tween = f.Linear(1.0f, 0.25f).OnUpdate([] { throw std::runtime_error("boom"); });
    f.engine.StepFrames(2, kFrame);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
    EXPECT_FLOAT_EQ(f.value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace engine
