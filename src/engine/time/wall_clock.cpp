/*
 * Holds one replaceable wall clock, built on first use; installing another destroys it, so don't
 * keep a reference from Clock().
 */
#include "engine/time/wall_clock.h"

namespace engine {
namespace {
std::unique_ptr<WallClock>& Current() {
    static std::unique_ptr<WallClock> clock = std::make_unique<SystemWallClock>();
    return clock;
}
}  // namespace

WallClock& Clock() {
    return *Current();
}
void SetClock(std::unique_ptr<WallClock> clock) {
    Current() = clock ? std::move(clock) : std::make_unique<SystemWallClock>();
}

}  // namespace engine
