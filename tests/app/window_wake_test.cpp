/*
 * Checks that the window loop sleeps over a still board and yet wakes in time for the hint.
 * PacedLoop replaces real waiting with arithmetic: the wait the pacer asks for becomes the elapsed
 * time of the next frame, so long sleeps cost few steps. Both tests run level 1 with its tutorial
 * ended, one left untouched and one under a dialog, and compare engine time with the hint
 * manager's last display time.
 */
#include "app/command_line.h"
#include "app/scene_setup.h"
#include "board/core/hint_manager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/render_service.h"
#include "engine/time/time.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/tutorials/end_tutorial.h"
#include "shell/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace app {
namespace {

constexpr double kPeriod = 1.0 / 60.0;

// The window loop's pacing on a manual clock: frames on the schedule while something changes,
// asleep until the engine's next wake otherwise. Nothing here presses anything.
class PacedLoop {
public:
    explicit PacedLoop(engine::Engine& engine) : _engine(engine) {
        _engine.GetService<engine::RenderService>().SetRenderEveryFrame(true);
    }

    // One frame, then the wait the pacer asks for; false once the loop would sleep for good.
    bool Frame() {
        const engine::FramePacer::FrameTime time = _pacer.BeforeFrame(_elapsed, kPeriod);
        // Idle time goes onto the clock before the step, so whatever fell due during the sleep can
        // be noticed in this very frame.
        engine::Time::AddIdleTime(time.idleSeconds);
        _engine.Step(time.deltaSeconds);
        std::optional<double> secondsToWake;
        // The wake is a moment on the unscaled clock while the pacer wants a distance: a wake at
        // 14.5 seen at 12.0 gives 2.5. With no wake the distance stays empty.
        if (const std::optional<double> wake = _engine.NextWake())
            secondsToWake = *wake - engine::Time::UnscaledNow();
        const bool drew = _engine.GetService<engine::RenderService>().DrewLastFrame();
        const engine::FramePacer::Wait wait = _pacer.AfterFrame(drew, secondsToWake);
        if (wait.onSchedule) {
            _elapsed = kPeriod;
            return true;
        }
        // No schedule and no timeout means waiting for an event, and none would come here. A
        // timeout already past is clamped to zero, so time never runs backwards.
        if (!wait.timeoutSeconds) return false;
        _elapsed = std::max(0.0, *wait.timeoutSeconds);
        sleptSeconds += _elapsed;
        return true;
    }

    double sleptSeconds = 0.0;

private:
    engine::Engine& _engine;
    engine::FramePacer _pacer;
    // Seconds the next frame is told have passed; one period at first, so that the first frame
    // looks like any other.
    double _elapsed = kPeriod;
};

class WindowWake : public test::AppRunTest {
protected:
    // Level 1, started as --level 1 starts it.
    void StartLevelOne() {
        // This replaces the engine, and PacedLoop keeps a reference to it, so the loop must be
        // made afterwards.
        _engine = std::make_unique<engine::Engine>();
        Options options;
        options.level = 1;
        RegisterScenes(*_engine, options);
        StartRun(*_engine, options);
    }
};

TEST_F(WindowWake, AnUntouchedLevelShowsItsHintOnTimeWhileTheLoopSleeps) {
    StartLevelOne();
    PacedLoop loop(*_engine);

    std::optional<double> due;
    bool shown = false;
    // Sleeps move the clock in jumps, so engine time sets the limit; the frame count stops a loop
    // whose clock hardly moves.
    for (int frame = 0; frame < 5000 && engine::Time::UnscaledNow() < 60.0; ++frame) {
        test::EndRunningTutorial();
        ASSERT_TRUE(loop.Frame()) << "the loop went to sleep for good at "
                                  << engine::Time::UnscaledNow() << " s";
        const board::HintManager* hints = board::HintManager::Instance();
        if (hints == nullptr) continue;
        if (hints->ActiveHintCount() > 0) {
            shown = true;
            break;
        }
        // Reached only while no hint shows, so this keeps the time that was due before the hint
        // appeared.
        due = hints->LastTimeHintDisplayed() + board::HintManager::kIdleSecondsBeforeHint;
    }
    ASSERT_TRUE(shown) << "no hint in a minute of an untouched level";
    ASSERT_TRUE(due.has_value());
    EXPECT_GT(loop.sleptSeconds, 1.0) << "the still board let the loop sleep";
    EXPECT_GE(engine::Time::Now(), *due);
    EXPECT_LT(engine::Time::Now() - *due, 0.25) << "the hint came late";
}

TEST_F(WindowWake, ALevelUnderADialogLetsTheLoopSleepAndItsHintKeepsItsBeat) {
    StartLevelOne();
    PacedLoop loop(*_engine);
    // Once the goals banner has gone, the back key asks before quitting.
    for (int frame = 0; frame < 400; ++frame) {
        test::EndRunningTutorial();
        ASSERT_TRUE(loop.Frame());
    }
    engine::Input::ScriptBackKey();
    for (int frame = 0; frame < 120; ++frame) {
        // Under the dialog there may be nothing left to wake for, so sleeping for good is no
        // failure here.
        if (!loop.Frame()) break;
    }
    const board::HintManager* hints = board::HintManager::Instance();
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(shell::DialogManager::Instance().AreThereActiveDialogs());

    const double from = engine::Time::UnscaledNow();
    int frames = 0;
    while (frames < 5000 && engine::Time::UnscaledNow() < from + 30.0 && loop.Frame())
        ++frames;
    // At sixty frames a second, half a minute would take 1800 frames.
    EXPECT_LT(frames, 30) << "half a minute under the dialog wakes the loop for nothing";
    EXPECT_EQ(hints->ActiveHintCount(), 0);

    // Closed: the hint comes on its beat, not at once.
    constexpr double kBeat = board::HintManager::kIdleSecondsBeforeHint;
    const double last = hints->LastTimeHintDisplayed();
    const double closed = engine::Time::Now();
    // The first whole beat at or after closing. With a last hint at 10, a beat of 8 and closing at
    // 41, 31 / 8 rounds up to 4 and gives 42. The max keeps it one full beat away when closing
    // falls on the last hint itself.
    const double beat = last + kBeat * std::max(1.0, std::ceil((closed - last) / kBeat));
    shell::DialogManager::Instance().CloseCurrentDialog();
    for (int frame = 0; frame < 3000 && hints->ActiveHintCount() == 0; ++frame)
        ASSERT_TRUE(loop.Frame());
    ASSERT_GT(hints->ActiveHintCount(), 0);
    EXPECT_GT(engine::Time::Now() - closed, 1.0) << "not at once";
    EXPECT_NEAR(engine::Time::Now(), beat, 0.5) << "closed at " << closed;
}

}  // namespace
}  // namespace app
