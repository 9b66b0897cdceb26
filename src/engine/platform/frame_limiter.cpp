/*
 * Turns a frame rate into due times on the injected clock and sleeps until each one. What is
 * stored is the due time, not the wake-up time, so oversleeping does not add up.
 */
#include "engine/platform/frame_limiter.h"

#include <chrono>
#include <thread>

namespace engine {

double SteadyPacingClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SteadyPacingClock::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double FrameLimiter::Period(int framesPerSecond) {
    return 1.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultFramesPerSecond);
}

void FrameLimiter::WaitForNextFrame(int framesPerSecond) {
    const double period = Period(framesPerSecond);
    const double now = _clock.Seconds();
    double next = _frameStart ? *_frameStart + period : now;
    // With a 20 ms period and a frame due at 0, ending at 30 ms keeps 20 as the start; ending at
    // 41 restarts from 41.
    if (now > next + period) next = now;
    if (next > now) _clock.Sleep(next - now);
    _frameStart = next;
}

}  // namespace engine
