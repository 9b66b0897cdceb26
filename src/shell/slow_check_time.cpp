/*
 * Answers true on frames whose count divides by 20, alike for every caller in a frame.
 */
#include "shell/slow_check_time.h"

#include <cstdint>

#include "engine/time/time.h"

namespace shell {
namespace {
constexpr std::int64_t kFramesPerPass = 20;
}  // namespace

bool SlowCheckTime::ShouldPass() {
    return engine::Time::FrameCount() % kFramesPerPass == 0;
}

}  // namespace shell
