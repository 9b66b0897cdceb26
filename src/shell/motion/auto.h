#pragma once
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/tween/easing.h"
#include "engine/util/math.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace shell {

// Timed motions of an object's transform as routines: each step advances by the frame's delta
// time, once a frame, and the start value is read at the first step. Start them on a component
// of the object (they die with it); if the object dies mid-flight the routine ends quietly.
// Positions are local unless the name says global; rotations are z degrees, blended linearly.
// Every motion comes with an AutoEaseType, an Easer, or no ease (linear).
class Auto final {
public:
    using Object = engine::Handle<engine::GameObject>;

    static engine::Routine MoveTo(Object object, engine::Vec3 target, float duration,
                                  engine::AutoEaseType ease);
    static engine::Routine MoveTo(Object object, engine::Vec3 target, float duration,
                                  engine::Easer ease);
    static engine::Routine MoveTo(Object object, engine::Vec3 target, float duration);
    // From the given point to the current local position.
    static engine::Routine MoveFrom(Object object, engine::Vec3 from, float duration,
                                    engine::AutoEaseType ease);
    static engine::Routine MoveFrom(Object object, engine::Vec3 from, float duration,
                                    engine::Easer ease);
    static engine::Routine MoveFrom(Object object, engine::Vec3 from, float duration);
    static engine::Routine MoveToGlobal(Object object, engine::Vec3 target, float duration,
                                        engine::AutoEaseType ease);
    static engine::Routine MoveToGlobal(Object object, engine::Vec3 target, float duration,
                                        engine::Easer ease);
    static engine::Routine MoveToGlobal(Object object, engine::Vec3 target, float duration);

    static engine::Routine ScaleTo(Object object, engine::Vec3 target, float duration,
                                   engine::AutoEaseType ease);
    static engine::Routine ScaleTo(Object object, engine::Vec3 target, float duration,
                                   engine::Easer ease);
    static engine::Routine ScaleTo(Object object, engine::Vec3 target, float duration);
    static engine::Routine ScaleFrom(Object object, engine::Vec3 from, float duration,
                                     engine::AutoEaseType ease);
    static engine::Routine ScaleFrom(Object object, engine::Vec3 from, float duration,
                                     engine::Easer ease);
    static engine::Routine ScaleFrom(Object object, engine::Vec3 from, float duration);

    static engine::Routine RotateTo(Object object, float targetDegrees, float duration,
                                    engine::AutoEaseType ease);
    static engine::Routine RotateTo(Object object, float targetDegrees, float duration,
                                    engine::Easer ease);
    static engine::Routine RotateTo(Object object, float targetDegrees, float duration);
    static engine::Routine RotateFrom(Object object, float fromDegrees, float duration,
                                      engine::AutoEaseType ease);
    static engine::Routine RotateFrom(Object object, float fromDegrees, float duration,
                                      engine::Easer ease);
    static engine::Routine RotateFrom(Object object, float fromDegrees, float duration);

    // A quadratic Bezier flight through `control`; it snaps to the target on the step after
    // the full duration has been used, and at once when the duration is 0 or less.
    static engine::Routine CurveTo(Object object, engine::Vec3 control, engine::Vec3 target,
                                   float duration, engine::AutoEaseType ease);
    static engine::Routine CurveTo(Object object, engine::Vec3 control, engine::Vec3 target,
                                   float duration, engine::Easer ease);
    static engine::Routine CurveTo(Object object, engine::Vec3 control, engine::Vec3 target,
                                   float duration);
    static engine::Routine CurveFrom(Object object, engine::Vec3 control, engine::Vec3 from,
                                     float duration, engine::AutoEaseType ease);
    static engine::Routine CurveFrom(Object object, engine::Vec3 control, engine::Vec3 from,
                                     float duration, engine::Easer ease);
    static engine::Routine CurveFrom(Object object, engine::Vec3 control, engine::Vec3 from,
                                     float duration);
    static engine::Routine CurveToGlobal(Object object, engine::Vec3 control, engine::Vec3 target,
                                         float duration, engine::AutoEaseType ease);
    static engine::Routine CurveToGlobal(Object object, engine::Vec3 control, engine::Vec3 target,
                                         float duration, engine::Easer ease);
    static engine::Routine CurveToGlobal(Object object, engine::Vec3 control, engine::Vec3 target,
                                         float duration);

    // Every frame until the duration is used: local position = start + a random offset within
    // ±amount per axis; the start position is restored at the end.
    static engine::Routine Shake(Object object, engine::Vec3 amount, float duration);
    static engine::Routine Wait(float duration);
    static engine::Routine WaitUntil(std::function<bool()> predicate);

    // A sine between `from` and `to` with the given period, on game time; offsetPercent shifts
    // the phase by that share of a period. A period of 0 or less gives `from`.
    [[nodiscard]] static float Wave(float duration, float from, float to, float offsetPercent);
    // A saw-tooth from `from` up to `to` once a period, on game time.
    [[nodiscard]] static float Loop(float duration, float from, float to, float offsetPercent);
};

}  // namespace shell
