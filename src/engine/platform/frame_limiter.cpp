#include "engine/platform/frame_limiter.h"

#include <SDL.h>

namespace engine {

FrameLimiter::FrameLimiter(int framesPerSecond)
    : _framesPerSecond(kDefaultFramesPerSecond), _frequency(SDL_GetPerformanceFrequency()) {
    SetTargetFrameRate(framesPerSecond);
}

void FrameLimiter::SetTargetFrameRate(int framesPerSecond) {
    _framesPerSecond = framesPerSecond > 0 ? framesPerSecond : kDefaultFramesPerSecond;
    _nextFrame = 0;
}

void FrameLimiter::WaitForNextFrame() {
    const std::uint64_t period = _frequency / static_cast<std::uint64_t>(_framesPerSecond);
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (_nextFrame == 0 || now > _nextFrame + period) {
        _nextFrame = now + period;
        return;
    }
    if (now < _nextFrame) {
        const std::uint64_t milliseconds = (_nextFrame - now) * 1000 / _frequency;
        if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
    }
    _nextFrame += period;
}

}  // namespace engine
