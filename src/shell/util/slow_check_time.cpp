/*
 * Derives a periodic yes or no from the engine's frame counter, keeping no state.
 */
#include "shell/util/slow_check_time.h"

#include "engine/time/time.h"

#include <cstdint>

namespace shell {
namespace {
constexpr std::int64_t kFramesPerPass = 20;
}  // namespace

bool SlowCheckTime::ShouldPass() {
    return engine::Time::FrameCount() % kFramesPerPass == 0;
}

}  // namespace shell
