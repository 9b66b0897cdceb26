/*
 * Runs a FramePacer through BeforeFrame and AfterFrame pairs with made-up elapsed times, so no
 * real time passes. The helper counts still frames until AfterFrame stops asking for the schedule,
 * and the tests use it both to check that count and to bring a pacer into the blocked state they
 * start from.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Runs still frames (nothing drawn, the engine waiting `wake` away) until the pacer blocks.
int StillFramesUntilBlocked(FramePacer& pacer, std::optional<double> wake) {
    for (int frame = 1; frame <= 100; ++frame) {
        (void)pacer.BeforeFrame(kPeriod, kPeriod);
        // The count includes the blocking frame: a result of kSettleFrames means the kSettleFrames
        // - 1 frames before it stayed on schedule.
        if (!pacer.AfterFrame(false, wake).onSchedule) return frame;
    }
    return -1;
}

TEST(FramePacer, BlocksOnlyAfterTheSettleFramesAndUntilTheEngineWake) {
    struct Case {
        const char* name;
        std::optional<double> wake;
    };
    const Case cases[] = {{"nothing pending", std::nullopt}, {"a timed wait", 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer;
        EXPECT_EQ(StillFramesUntilBlocked(pacer, c.wake), FramePacer::kSettleFrames);
        const FramePacer::Wait wait = pacer.AfterFrame(false, c.wake);
        EXPECT_FALSE(wait.onSchedule);
        EXPECT_EQ(wait.timeoutSeconds, c.wake);
    }
}

TEST(FramePacer, ADrawnFrameOrAWakeDueNowKeepsFramesComing) {
    FramePacer pacer;
    ASSERT_GT(StillFramesUntilBlocked(pacer, std::nullopt), 0);
    EXPECT_TRUE(pacer.AfterFrame(true, std::nullopt).onSchedule);
    // Needing the full count again shows that the drawn frame restarted the settling.
    EXPECT_EQ(StillFramesUntilBlocked(pacer, std::nullopt), FramePacer::kSettleFrames);
    for (int frame = 0; frame < 3 * FramePacer::kSettleFrames; ++frame)
        EXPECT_TRUE(pacer.AfterFrame(false, 0.0).onSchedule) << frame;
}

TEST(FramePacer, TimeSleptIsIdleTimeNotAFrameStep) {
    FramePacer pacer;
    ASSERT_GT(StillFramesUntilBlocked(pacer, 5.0), 0);
    // Of the 5 s slept, 1/60 s becomes the step and about 4.983 s is idle time.
    const FramePacer::FrameTime woken = pacer.BeforeFrame(5.0, kPeriod);
    EXPECT_FLOAT_EQ(woken.deltaSeconds, static_cast<float>(kPeriod));
    EXPECT_NEAR(woken.idleSeconds + woken.deltaSeconds, 5.0, 1e-6);
    // Awake, a stall is capped and nothing counts as idle.
    (void)pacer.AfterFrame(true, std::nullopt);
    const FramePacer::FrameTime stalled = pacer.BeforeFrame(2.0, kPeriod);
    EXPECT_FLOAT_EQ(stalled.deltaSeconds, static_cast<float>(FramePacer::kMaxStepSeconds));
    EXPECT_EQ(stalled.idleSeconds, 0.0);
}

}  // namespace
}  // namespace engine
