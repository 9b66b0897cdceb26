/*
 * Counts still frames after each frame and, before the next, splits the elapsed time into step and
 * idle; `_blocked` carries the decision between the two calls.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace engine {

FramePacer::Wait FramePacer::AfterFrame(bool drew, std::optional<double> secondsToWake) {
    const bool needed = drew || (secondsToWake && *secondsToWake <= 0);
    _stillFrames = needed ? 0 : _stillFrames + 1;
    _blocked = _stillFrames >= kSettleFrames;
    if (!_blocked) return {};
    return {false, secondsToWake};
}

FramePacer::FrameTime FramePacer::BeforeFrame(double elapsedSeconds, double framePeriodSeconds) {
    const double elapsed = std::max(0.0, elapsedSeconds);
    if (!std::exchange(_blocked, false)) {
        return {static_cast<float>(std::min(elapsed, kMaxStepSeconds)), 0.0};
    }
    // A 2 s block with a 0.02 s period gives a 0.02 step and 1.98 idle; awake, time beyond the cap
    // is dropped.
    const double delta = std::min(elapsed, framePeriodSeconds);
    return {static_cast<float>(delta), elapsed - delta};
}

}  // namespace engine
