#include "engine/platform/frame_limiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Time moves only when the test works or the limiter sleeps.
class ManualPacingClock final : public PacingClock {
public:
    [[nodiscard]] double Seconds() const override { return now; }
    void Sleep(double seconds) override {
        sleeps.push_back(seconds);
        now += seconds;
    }
    double now = 100.0;
    std::vector<double> sleeps;
};

constexpr double kPeriod = 1.0 / 60.0;
constexpr double kTolerance = 1e-9;

TEST(FrameLimiter, KeepsItsScheduleWhenTheRateIsPassedEveryFrame) {
    ManualPacingClock clock;
    FrameLimiter limiter(clock);
    limiter.WaitForNextFrame(60);  // the first frame starts the schedule
    const double start = clock.now;
    for (int frame = 1; frame <= 5; ++frame) {
        clock.now += 0.004;  // the frame's work
        limiter.WaitForNextFrame(60);
        EXPECT_NEAR(clock.now, start + frame * kPeriod, kTolerance) << "frame " << frame;
    }
    ASSERT_EQ(clock.sleeps.size(), 5u);
    for (const double sleep : clock.sleeps)
        EXPECT_NEAR(sleep, kPeriod - 0.004, kTolerance);
}

TEST(FrameLimiter, LateFramesCatchUpOrStartANewSchedule) {
    struct Case {
        const char* name;
        double work;         // seconds the late frame took
        double expectedEnd;  // when the frame after it ends, from the schedule's start
    };
    const Case cases[] = {
        // Half a period late: no sleep, and the next frame is back on the old schedule.
        {"slightly late", 1.5 * kPeriod, 2 * kPeriod},
        // Over a period late: the schedule starts again where the late frame ended.
        {"stalled", 3.0 * kPeriod, 3.0 * kPeriod + kPeriod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualPacingClock clock;
        FrameLimiter limiter(clock);
        limiter.WaitForNextFrame(60);
        const double start = clock.now;
        clock.now += c.work;
        limiter.WaitForNextFrame(60);
        EXPECT_TRUE(clock.sleeps.empty());
        limiter.WaitForNextFrame(60);  // an instant frame
        EXPECT_NEAR(clock.now - start, c.expectedEnd, kTolerance);
    }
}

TEST(FrameLimiter, ANewRateAppliesFromTheLastFrame) {
    ManualPacingClock clock;
    FrameLimiter limiter(clock);
    limiter.WaitForNextFrame(60);
    const double start = clock.now;
    limiter.WaitForNextFrame(30);
    EXPECT_NEAR(clock.now - start, 1.0 / 30.0, kTolerance);
    limiter.WaitForNextFrame(0);  // the default rate
    EXPECT_NEAR(clock.now - start, 1.0 / 30.0 + kPeriod, kTolerance);
}

TEST(FrameLimiter, AfterARestartTheScheduleRunsFromTheWakingFrame) {
    ManualPacingClock clock;
    FrameLimiter limiter(clock);
    limiter.WaitForNextFrame(60);
    clock.now += 5.0;  // the loop slept on events
    limiter.Restart();
    const double woke = clock.now;
    clock.now += 0.004;
    limiter.WaitForNextFrame(60);
    EXPECT_NEAR(clock.now, woke + kPeriod, kTolerance);
}

}  // namespace
}  // namespace engine
