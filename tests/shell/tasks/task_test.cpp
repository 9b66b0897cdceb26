/*
 * Runs coroutines as tasks on a hand-stepped engine and checks when they start, pause, stop and
 * report their end. A started task runs its routine's first step at once and later steps as the
 * engine advances; its Finished handlers are told whether it was stopped by hand. Routines run on
 * host objects, one per scene and one that outlasts scenes, which decides what a scene load ends.
 * A routine is not tied to the life of its Task object, so several tests drop one while the other
 * goes on.
 */
#include "shell/tasks/task.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "shell/tasks/task_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace shell {
namespace {

// A quarter second is exact in binary, so four frames are exactly 1 s and the timed waits do not
// drift.
constexpr float kFrameSeconds = 0.25f;
constexpr const char* kLevelScene = "Level";

// One entry per call of a Finished handler, so the size of the list is the number of calls. manual
// is true after Stop, and false when the routine ended or threw.
struct Finish {
    bool manual;
};

struct Fixture {
    Fixture() {
        engine.RegisterScene(kLevelScene, [] {});
    }
    // The load takes effect during the step, so objects of the old scene are gone when this
    // returns, but a frame has passed for routines that survive.
    void LoadLevel() {
        engine.LoadScene(kLevelScene);
        engine.Step(kFrameSeconds);
    }
    // Looks at root objects only, which is where the task hosts are.
    int CountObjectsNamed(std::string_view name) const {
        int count = 0;
        for (const auto& root : engine.Roots())
            count += root->Name() == name ? 1 : 0;
        return count;
    }

    engine::Engine engine;
};

// Counts before it waits, so the first step already gives 1. The coroutine holds a reference, so
// the counter must live as long as the routine may be resumed.
engine::Routine CountFrames(int& steps) {
    while (true) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

// The co_return makes this a coroutine although it never waits.
engine::Routine EndAtOnce(int& steps) {
    ++steps;
    co_return;
}

TEST(Task, FirstStepRunsInsideTheConstructor) {
    Fixture f;
    int steps = 0;
    const Task task(CountFrames(steps));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(task.Running());
    f.engine.StepFrames(2, kFrameSeconds);
    EXPECT_EQ(steps, 3);
}

// A routine without a wait is over before the constructor returns, so a handler added afterwards
// has missed the end. The two ways to hear it are to pass the handler to the constructor, or to
// hold back the start, subscribe and then call Start.
TEST(Task, RoutineEndingInItsFirstStepIsHeardOnlyBySubscribersThatCameFirst) {
    Fixture f;
    int steps = 0;

    Task late(EndAtOnce(steps));
    EXPECT_FALSE(late.Running());
    int lateCalls = 0;
    late.AddFinished([&](bool, Task&) { ++lateCalls; });

    std::vector<Finish> heard;
    const Task withHandler(EndAtOnce(steps),
                           [&](bool manual, Task&) { heard.push_back({manual}); });
    EXPECT_FALSE(withHandler.Running());

    Task deferred(EndAtOnce(steps), false, LifeTime::Scene);
    deferred.AddFinished([&](bool manual, Task&) { heard.push_back({manual}); });
    deferred.Start();
    EXPECT_FALSE(deferred.Running());

    f.engine.StepFrames(2, kFrameSeconds);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(lateCalls, 0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[0].manual);
    EXPECT_FALSE(heard[1].manual);
}

TEST(Task, NaturalEndRaisesFinishedOnceWithTheTask) {
    Fixture f;
    auto twoFrames = []() -> engine::Routine {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    };
    std::vector<Finish> heard;
    const Task* reported = nullptr;
    Task task(twoFrames(), false, LifeTime::Scene);
    task.AddFinished([&](bool manual, Task& from) {
        heard.push_back({manual});
        reported = &from;
    });
    task.Start();
    // Passes the first of the two waits. The three frames after it are more than the second needs,
    // so a repeated report would be noticed.
    f.engine.Step(kFrameSeconds);
    EXPECT_TRUE(task.Running());
    EXPECT_TRUE(heard.empty());
    f.engine.StepFrames(3, kFrameSeconds);
    EXPECT_FALSE(task.Running());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].manual);
    EXPECT_EQ(reported, &task);
}

// Stop marks the task as not running straight away, but the routine is inside a 2 s wait and the
// end is reported when that is over. Stopped after 0.5 s, it is silent at 1 s and has reported by
// 3 s. steps stays 1 because the code after the wait is not run.
TEST(Task, StopDuringATimedWaitReportsManualWhenTheWaitIsOver) {
    Fixture f;
    int steps = 0;
    // A coroutine lambda reads its captures from the lambda object, not from a copy, so the lambda
    // is a named local that outlives the routine.
    auto longWait = [&]() -> engine::Routine {
        ++steps;
        co_await engine::WaitSeconds{2.0f};
        ++steps;
    };
    std::vector<Finish> heard;
    Task task(longWait(), [&](bool manual, Task&) { heard.push_back({manual}); });
    f.engine.StepFrames(2, kFrameSeconds);
    task.Stop();
    EXPECT_FALSE(task.Running());

    f.engine.StepFrames(2, kFrameSeconds);  // 1 s in: the wait still runs
    EXPECT_TRUE(heard.empty());

    f.engine.StepFrames(8, kFrameSeconds);  // 3 s in
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].manual);
    EXPECT_EQ(steps, 1);
}

TEST(Task, WaitsOfTheWrappedRoutineAreKept) {
    Fixture f;
    bool gate = false;
    int steps = 0;
    auto gated = [&]() -> engine::Routine {
        co_await engine::WaitUntil{[&] { return gate; }};
        ++steps;
        co_await CountFrames(steps);  // nested: runs on until the task is stopped
    };
    Task task(gated());
    f.engine.StepFrames(3, kFrameSeconds);
    EXPECT_EQ(steps, 0);
    gate = true;
    f.engine.Step(kFrameSeconds);
    // Opening the gate adds two in a single frame: the routine's own step, and the first step of
    // the nested one, which does not wait for another frame.
    EXPECT_EQ(steps, 2);
    f.engine.Step(kFrameSeconds);
    EXPECT_EQ(steps, 3);
}

// Creating the routine runs none of its body; the first step comes with Start, inside that call.
TEST(Task, AutoStartFalseDoesNothingUntilStart) {
    Fixture f;
    int steps = 0;
    Task task(CountFrames(steps), false, "idle", LifeTime::Scene);
    EXPECT_EQ(task.Name(), "idle");
    f.engine.StepFrames(3, kFrameSeconds);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(task.Running());
    task.Start();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(task.Running());
}

TEST(Task, PauseHoldsTheRoutineUntilUnpause) {
    Fixture f;
    int steps = 0;
    Task task(CountFrames(steps));
    task.Pause();
    f.engine.StepFrames(3, kFrameSeconds);
    // The 1 is the step made in the constructor. A paused task still counts as running, so Running
    // alone does not tell whether it advances.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(task.Paused());
    EXPECT_TRUE(task.Running());
    task.Unpause();
    f.engine.Step(kFrameSeconds);
    EXPECT_EQ(steps, 2);
}

TEST(Task, ThrowingRoutineEndsTheTaskAndIsLogged) {
    struct Case {
        const char* name;
        bool throwAtOnce;
    };
    const Case cases[] = {{"throws in its first step", true}, {"throws after a wait", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // In the first case the throw happens within the Task's constructor, so the capture must
        // already be there. The exception does not leave the constructor; it becomes a log entry
        // and a Finished call.
        engine::LogCapture log;
        auto throwing = [&]() -> engine::Routine {
            // The co_await keeps the lambda a coroutine even in the case that skips it.
            if (!c.throwAtOnce) co_await engine::NextFrame{};
            throw std::runtime_error("boom");
        };
        std::vector<Finish> heard;
        const Task task(throwing(), [&](bool manual, Task&) { heard.push_back({manual}); });
        f.engine.StepFrames(2, kFrameSeconds);
        EXPECT_FALSE(task.Running());
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_FALSE(heard[0].manual);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "routine failed: boom"));
    }
}

TEST(Task, SceneLoadDropsSceneTasksSilentlyWhileAppTasksGoOn) {
    Fixture f;
    int sceneSteps = 0;
    int appSteps = 0;
    int finished = 0;
    Task sceneTask(CountFrames(sceneSteps), false, LifeTime::Scene);
    Task appTask(CountFrames(appSteps), false, LifeTime::App);
    sceneTask.AddFinished([&](bool, Task&) { ++finished; });
    appTask.AddFinished([&](bool, Task&) { ++finished; });
    sceneTask.Start();
    appTask.Start();

    f.LoadLevel();
    // Counted after the load, as the load itself takes a frame and may let a routine step; the
    // checks compare from here.
    const int sceneStepsAtLoad = sceneSteps;
    const int appStepsAtLoad = appSteps;
    f.engine.StepFrames(3, kFrameSeconds);
    EXPECT_EQ(sceneSteps, sceneStepsAtLoad);
    // The scene's routine went with its host and nobody told the task, so it still says it is
    // running. Code that waits for Finished across a load would wait forever.
    EXPECT_TRUE(sceneTask.Running());
    EXPECT_EQ(appSteps, appStepsAtLoad + 3);
    EXPECT_EQ(finished, 0);
}

TEST(Task, FirstTaskMakesBothHostsAndAfterALoadOnlyTheSceneHostIsNew) {
    Fixture f;
    int steps = 0;
    EXPECT_EQ(f.engine.Find("TaskManager"), nullptr);
    const Task first(EndAtOnce(steps));
    // Handles, not pointers, since they turn false once the object is destroyed, which the checks
    // after the load rely on.
    const engine::Handle<engine::GameObject> sceneHost = f.engine.Find("TaskManager");
    const engine::Handle<engine::GameObject> lastingHost = f.engine.Find("ZombieTaskManager");
    ASSERT_TRUE(sceneHost);
    ASSERT_TRUE(lastingHost);

    f.LoadLevel();
    EXPECT_FALSE(sceneHost);
    EXPECT_TRUE(lastingHost);
    // Even a task for the lasting host brings back the scene host, so both exist whenever a task
    // has been made.
    const Task second(EndAtOnce(steps), false, LifeTime::App);
    const engine::Handle<engine::GameObject> newSceneHost = f.engine.Find("TaskManager");
    ASSERT_TRUE(newSceneHost);
    EXPECT_EQ(newSceneHost->SceneId(), f.engine.ActiveSceneId());
    EXPECT_EQ(f.engine.Find("ZombieTaskManager"), lastingHost.Get());
    EXPECT_EQ(f.CountObjectsNamed("TaskManager"), 1);
    EXPECT_EQ(f.CountObjectsNamed("ZombieTaskManager"), 1);
}

TEST(Task, TaskMadeBeforeALoadAndStartedAfterRunsInTheNewScene) {
    Fixture f;
    int steps = 0;
    Task task(CountFrames(steps), false, LifeTime::Scene);
    f.LoadLevel();
    task.Start();
    f.engine.StepFrames(2, kFrameSeconds);
    // One step from Start and two from the frames: the task picks its host when it starts, so the
    // load before it did no harm.
    EXPECT_EQ(steps, 3);
}

TEST(Task, RoutineRunsOnUnheardAfterItsTaskIsGone) {
    Fixture f;
    int steps = 0;
    int finished = 0;
    std::optional<Task> task;
    task.emplace(CountFrames(steps), [&](bool, Task&) { ++finished; });
    // Destroying the Task neither stops the routine nor counts as an end, so steps goes on to 3
    // with no report. Call Stop first to end the work.
    task.reset();
    f.engine.StepFrames(2, kFrameSeconds);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(finished, 0);
}

TEST(Task, FinishedHandlerMayDropItsTask) {
    Fixture f;
    int calls = 0;
    std::optional<Task> task;
    auto oneFrame = []() -> engine::Routine { co_await engine::NextFrame{}; };
    task.emplace(oneFrame(), false, LifeTime::Scene);
    task->AddFinished([&](bool, Task&) {
        ++calls;
        // Destroys the task while it is still calling its handlers, so the caller must not touch
        // it afterwards. The handler list ends here too, hence one call and not two.
        task.reset();
    });
    task->AddFinished([&](bool, Task&) { ++calls; });  // its Task is gone: never called
    task->Start();
    f.engine.StepFrames(2, kFrameSeconds);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(task.has_value());
}

TEST(TaskState, StopFromTheStateEndsTheTask) {
    Fixture f;
    int steps = 0;
    std::vector<Finish> heard;
    const Task task(CountFrames(steps), [&](bool manual, Task&) { heard.push_back({manual}); });
    // The task is const, yet its state can still be stopped. The report comes during the following
    // frames, with manual set just as for Task::Stop.
    task.State().Stop();
    f.engine.StepFrames(2, kFrameSeconds);
    EXPECT_EQ(steps, 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].manual);
}

}  // namespace
}  // namespace shell
