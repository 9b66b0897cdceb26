#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace shell::scroll_motion {

// What the horizontal and vertical scrollers share, on one axis, per frame.
inline constexpr int kHistorySize = 5;
inline constexpr float kMaxStep = 3.0f;           // per frame, dragging or thrown
inline constexpr float kThrowKeep = 0.98f;        // of the release speed
using History = std::array<float, kHistorySize>;  // drag positions, newest first

inline void Push(History& history, float position) {
    std::copy_backward(history.begin(), history.end() - 1, history.end());
    history[0] = position;
}

// The mean step of the last frames, each newer position minus the one before it, so a throw
// carries on the way the finger went.
[[nodiscard]] inline float Throw(const History& history) {
    float sum = 0;
    for (std::size_t i = 0; i + 1 < history.size(); ++i)
        sum += history[i] - history[i + 1];
    return std::clamp(sum / (kHistorySize - 1) * kThrowKeep, -kMaxStep, kMaxStep);
}

// A drag step past an end (by `overshoot`) shrinks the further it is stretched.
[[nodiscard]] inline float Stretched(float delta, float overshoot, float stretchOffset,
                                     float stretchFactor) {
    if (const float m = std::min(std::abs(overshoot), stretchOffset); m > 0)
        delta *= std::clamp((stretchOffset - m) * stretchFactor, 0.0f, 1.0f);
    return delta;
}

}  // namespace shell::scroll_motion
