#pragma once
#include <optional>

namespace engine {

// Decides how the window loop waits between frames and what time each frame is given. While the
// picture changes or the engine needs frames, frames run on the frame schedule; once both have
// been still for a few frames, the loop blocks on events until the engine's next timed wake (or
// for good). Time slept that way moves the clocks on, but no frame's delta includes it, so
// nothing that starts moving on waking jumps.
class FramePacer final {
public:
    // Frames still stepped after the last change (nothing is drawn while the picture stays).
    // Update hooks poll state that only input, routines, tweens or their own earlier frames
    // change; these frames let such chains play out before the loop sleeps (a fall takes three
    // frames to start moving, a loss is confirmed on the second still frame).
    static constexpr int kSettleFrames = 8;
    // A stall with the loop awake (a debugger, a dragged window) must not turn into one giant step.
    static constexpr double kMaxStepSeconds = 0.1;

    struct Wait {
        bool onSchedule = true;  // the next frame at the frame rate
        // Otherwise block on events for this long; none: until one comes.
        std::optional<double> timeoutSeconds;
    };
    struct FrameTime {
        float deltaSeconds = 0.0f;
        double idleSeconds = 0.0;  // slept with nothing to do; see Time::AddIdleTime
    };

    // After each frame: whether it drew a new picture, and in how many seconds the engine needs
    // its next frame (at or below 0: at once; none: only an event can change anything).
    [[nodiscard]] Wait AfterFrame(bool drew, std::optional<double> secondsToWake);
    // Before each frame, with the real seconds since the last one began.
    [[nodiscard]] FrameTime BeforeFrame(double elapsedSeconds, double framePeriodSeconds);

private:
    int _stillFrames = 0;
    bool _blocked = false;
};

}  // namespace engine
