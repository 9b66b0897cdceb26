/*
 * Keeps one process-wide frame clock that BeginFrame opens, EndFrame closes and the getters read.
 * Scaled and unscaled seconds add up side by side, and idle time moves both totals without
 * touching either delta. Nothing here locks, so calls from several threads need ordering from
 * outside.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    std::int64_t frame = 0;
    bool inFrame = false;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double now = 0.0;
    double unscaledNow = 0.0;
    float scale = 1.0f;
    int targetFrameRate = 60;
};
Clock gClock;
}  // namespace

std::int64_t Time::FrameCount() {
    return gClock.frame;
}
std::int64_t Time::CurrentOrLastFrame() {
    // EndFrame has already moved the count on: after frame 4 ends it is 5, and this gives 4.
    return gClock.inFrame ? gClock.frame : gClock.frame - 1;
}
float Time::DeltaTime() {
    return gClock.delta;
}
float Time::UnscaledDeltaTime() {
    return gClock.unscaledDelta;
}
double Time::Now() {
    return gClock.now;
}
double Time::UnscaledNow() {
    return gClock.unscaledNow;
}
float Time::TimeScale() {
    return gClock.scale;
}
void Time::SetTimeScale(float scale) {
    gClock.scale = std::max(0.0f, scale);
}
int Time::TargetFrameRate() {
    return gClock.targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    gClock.targetFrameRate = framesPerSecond;
}

void Time::Reset() {
    gClock = Clock{};
}

void Time::BeginFrame(std::int64_t frame, float unscaledDelta) {
    gClock.frame = frame;
    gClock.inFrame = true;
    gClock.unscaledDelta = unscaledDelta;
    // The scale is read once here, so a SetTimeScale call inside a frame changes the delta from
    // the next BeginFrame on.
    gClock.delta = unscaledDelta * gClock.scale;
    gClock.unscaledNow += unscaledDelta;
    gClock.now += gClock.delta;
}

}  // namespace engine

namespace engine {
void Time::EndFrame() {
    gClock.inFrame = false;
    ++gClock.frame;
}
void Time::AddIdleTime(double unscaledSeconds) {
    if (unscaledSeconds <= 0) return;
    gClock.unscaledNow += unscaledSeconds;
    gClock.now += unscaledSeconds * gClock.scale;
}
}  // namespace engine
