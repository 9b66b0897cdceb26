#pragma once
#include <cstdint>

namespace engine {

// The frame clock. The engine advances it once per frame, from the real clock in a window or by
// the fixed step a test or a headless run gives. Scaled values follow TimeScale; unscaled don't.
class Time final {
public:
    // Frames completed so far: inside a frame, its index (the first frame is frame 0); between
    // frames, the index of the next one.
    [[nodiscard]] static std::int64_t FrameCount();
    // The last frame that has begun (-1 before the first). A wait issued now is over from the
    // frame after this one.
    [[nodiscard]] static std::int64_t CurrentOrLastFrame();
    [[nodiscard]] static float DeltaTime();  // seconds, scaled
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static double Now();  // scaled seconds since the engine started
    [[nodiscard]] static double UnscaledNow();
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Used by the engine's frame loop only.
    static void Reset();
    static void BeginFrame(std::int64_t frame, float unscaledDelta);
    static void EndFrame();
    // Seconds the window loop slept with nothing to do: scaled and unscaled time move on (timed
    // waits fall due), but no frame's delta includes them, so nothing that animates jumps.
    static void AddIdleTime(double unscaledSeconds);
};

}  // namespace engine
