#pragma once
#include <optional>

namespace engine {

// The time a frame loop paces itself against: a monotonic clock and a sleep. The window uses the
// steady clock; tests drive a manual one.
class PacingClock {
public:
    virtual ~PacingClock() = default;
    [[nodiscard]] virtual double Seconds() const = 0;  // monotonic, from any origin
    virtual void Sleep(double seconds) = 0;
};

class SteadyPacingClock final : public PacingClock {
public:
    [[nodiscard]] double Seconds() const override;
    void Sleep(double seconds) override;
};

// Sleeps out the rest of each frame so the loop runs at most at the target rate and never spins.
// The schedule is kept from frame to frame (a short frame sleeps longer, a slightly late one not
// at all); only a frame that ran more than a whole period late starts a new schedule instead of
// rushing to catch up. The rate is not stored: each call passes the one source (Time).
class FrameLimiter final {
public:
    static constexpr int kDefaultFramesPerSecond = 60;

    explicit FrameLimiter(PacingClock& clock) : _clock(clock) {}

    // Seconds per frame at `framesPerSecond`; at or below 0, the platform default (60).
    [[nodiscard]] static double Period(int framesPerSecond);
    // Call once per frame, after presenting. A new rate applies from the frame that just ran.
    void WaitForNextFrame(int framesPerSecond);
    // The loop waited on its own (blocked on events): the coming frame is due now, and the
    // schedule runs on from it.
    void Restart() { _frameStart = _clock.Seconds(); }

private:
    PacingClock& _clock;
    std::optional<double> _frameStart;  // when the frame that just ran was due; none before one
};

}  // namespace engine
