#pragma once
#include <cstdint>

namespace engine {

// Sleeps out the rest of each frame so the loop runs at most at the target rate and never spins.
// A frame that ran long starts a new schedule instead of rushing to catch up.
class FrameLimiter final {
public:
    static constexpr int kDefaultFramesPerSecond = 60;

    explicit FrameLimiter(int framesPerSecond = kDefaultFramesPerSecond);

    // At or below 0: the platform default (60).
    void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] int TargetFrameRate() const { return _framesPerSecond; }
    // Call once per frame, after presenting.
    void WaitForNextFrame();

private:
    int _framesPerSecond;
    std::uint64_t _frequency;
    std::uint64_t _nextFrame = 0;  // performance-counter ticks; 0 before the first frame
};

}  // namespace engine
