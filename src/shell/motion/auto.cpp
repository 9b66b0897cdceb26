/*
 * Moves, scales, turns and shakes objects through coroutine routines, and adds plain waits and two
 * periodic functions of game time. The public overloads funnel down: an ease type becomes an
 * Easer, a missing ease becomes Linear, and the Easer overload passes a property type and a
 * direction flag to Blend or Curve. Those build the interpolation lambdas for Drive, which reads
 * the property once, writes it each frame and finishes on the end value. Two motions on the same
 * property overwrite each other, since each works from its own stored start.
 */
#include "shell/motion/auto.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/util/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace shell {
namespace {

using engine::GameObject;
using engine::Routine;
using engine::Transform;
using engine::Vec3;

// Identity easing, passed by the overloads without an ease so that they share the Easer path.
float Linear(float t) {
    return t;
}

// Accessor pairs like this one let Drive work on any property: Get supplies the start value and
// its type, Set writes each step.
struct LocalPosition {
    static Vec3 Get(const Transform& t) { return t.LocalPosition(); }
    static void Set(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
};
struct WorldPosition {
    static Vec3 Get(const Transform& t) { return t.Position(); }
    static void Set(Transform& t, Vec3 v) { t.SetPosition(v); }
};
struct LocalScale {
    static Vec3 Get(const Transform& t) { return t.LocalScale(); }
    static void Set(Transform& t, Vec3 v) { t.SetLocalScale(v); }
};
// A single float, so Blend interpolates plain numbers and takes no shorter way round: 350 to 10
// degrees passes through 180 at t = 0.5.
struct LocalRotation {
    static float Get(const Transform& t) { return t.LocalRotation(); }
    static void Set(Transform& t, float degrees) { t.SetLocalRotation(degrees); }
};

// The one frame loop of every motion: `at(start, t)` gives the value at eased fraction t, where
// start is the property's value at the first step; after the full duration the end value is set.
template <class Property, class At, class End>
Routine Drive(Auto::Object object, float duration, engine::Easer ease, At at, End end) {
    // The parameters are taken by value because they must live in the coroutine frame after Blend
    // or Curve has returned.
    GameObject* o = object.Get();
    if (o == nullptr) co_return;
    const auto start = Property::Get(o->transform());
    float elapsed = 0.0f;
    while (true) {
        // Resolved anew on each pass, as the object may have been destroyed while the routine was
        // suspended.
        o = object.Get();
        if (o == nullptr) co_return;  // destroyed mid-flight
        // Tested before the division below, so a duration of 0 or less sets the end value at once
        // and never divides by zero. The end is written directly and does not depend on what the
        // ease returns for 1.
        if (elapsed >= duration) {
            Property::Set(o->transform(), end(start));
            co_return;
        }
        // Clamped so that the ease gets at most 1. With duration 1.0 and frames of 0.4, elapsed
        // runs 0.4, 0.8, 1.0, and the fourth step sets the end value.
        elapsed = std::min(elapsed + engine::Time::DeltaTime(), duration);
        const float t = ease(elapsed / duration);
        Property::Set(o->transform(), at(start, t));
        co_await engine::NextFrame{};
    }
}

// Runs between the value read at the first step and `given`; `from` selects the direction. With
// start 4, given 10 and t = 0.25, a "to" motion yields 5.5 and ends at 10, while a "from" motion
// yields 8.5 and ends back at 4.
template <class Property, class Value>
Routine Blend(Auto::Object object, Value given, float duration, engine::Easer ease, bool from) {
    return Drive<Property>(
        std::move(object), duration, std::move(ease),
        [given, from](Value start, float t) {
            return from ? engine::Lerp(given, start, t) : engine::Lerp(start, given, t);
        },
        [given, from](Value start) { return from ? start : given; });
}

// The three weights add up to 1. For one axis with start 0, control 10, target 4 and t = 0.5 they
// are 0.25, 0.5 and 0.25, giving 6; the curve is pulled towards the control point without reaching
// it.
Vec3 Bezier(Vec3 start, Vec3 control, Vec3 target, float t) {
    const float u = 1.0f - t;
    return start * (u * u) + control * (2.0f * u * t) + target * (t * t);
}

// Same scheme as Blend, but along a Bezier path. For a "from" flight the end points swap places
// and the control point stays, so the path is the same one flown backwards.
template <class Property>
Routine Curve(Auto::Object object, Vec3 control, Vec3 given, float duration, engine::Easer ease,
              bool from) {
    return Drive<Property>(
        std::move(object), duration, std::move(ease),
        [control, given, from](Vec3 start, float t) {
            return from ? Bezier(given, control, start, t) : Bezier(start, control, given, t);
        },
        [given, from](Vec3 start) { return from ? start : given; });
}

engine::Easer EaserOf(engine::AutoEaseType type) {
    return engine::AutoEase::FromType(type);
}

}  // namespace

// --- moves

Routine Auto::MoveTo(Object object, Vec3 target, float duration, engine::AutoEaseType ease) {
    return MoveTo(object, target, duration, EaserOf(ease));
}
// The other two overloads end here. The last argument of Blend is the direction: false travels to
// the given value, true travels from it.
Routine Auto::MoveTo(Object object, Vec3 target, float duration, engine::Easer ease) {
    return Blend<LocalPosition>(object, target, duration, std::move(ease), false);
}
Routine Auto::MoveTo(Object object, Vec3 target, float duration) {
    return MoveTo(object, target, duration, Linear);
}
Routine Auto::MoveFrom(Object object, Vec3 from, float duration, engine::AutoEaseType ease) {
    return MoveFrom(object, from, duration, EaserOf(ease));
}
// The object's own position at the first step is the destination, so it must already stand where
// the motion is to end.
Routine Auto::MoveFrom(Object object, Vec3 from, float duration, engine::Easer ease) {
    return Blend<LocalPosition>(object, from, duration, std::move(ease), true);
}
Routine Auto::MoveFrom(Object object, Vec3 from, float duration) {
    return MoveFrom(object, from, duration, Linear);
}
Routine Auto::MoveToGlobal(Object object, Vec3 target, float duration, engine::AutoEaseType ease) {
    return MoveToGlobal(object, target, duration, EaserOf(ease));
}
// Start and target are both world positions, unlike MoveTo, which stays in the parent's space.
Routine Auto::MoveToGlobal(Object object, Vec3 target, float duration, engine::Easer ease) {
    return Blend<WorldPosition>(object, target, duration, std::move(ease), false);
}
Routine Auto::MoveToGlobal(Object object, Vec3 target, float duration) {
    return MoveToGlobal(object, target, duration, Linear);
}

// --- scales

Routine Auto::ScaleTo(Object object, Vec3 target, float duration, engine::AutoEaseType ease) {
    return ScaleTo(object, target, duration, EaserOf(ease));
}
Routine Auto::ScaleTo(Object object, Vec3 target, float duration, engine::Easer ease) {
    return Blend<LocalScale>(object, target, duration, std::move(ease), false);
}
Routine Auto::ScaleTo(Object object, Vec3 target, float duration) {
    return ScaleTo(object, target, duration, Linear);
}
Routine Auto::ScaleFrom(Object object, Vec3 from, float duration, engine::AutoEaseType ease) {
    return ScaleFrom(object, from, duration, EaserOf(ease));
}
// Ends on the scale the object had at the first step, so a scale of zero at that moment is also
// the final one.
Routine Auto::ScaleFrom(Object object, Vec3 from, float duration, engine::Easer ease) {
    return Blend<LocalScale>(object, from, duration, std::move(ease), true);
}
Routine Auto::ScaleFrom(Object object, Vec3 from, float duration) {
    return ScaleFrom(object, from, duration, Linear);
}

// --- rotations

Routine Auto::RotateTo(Object object, float targetDegrees, float duration,
                       engine::AutoEaseType ease) {
    return RotateTo(object, targetDegrees, duration, EaserOf(ease));
}
// The target is an absolute angle, not an amount to turn by; a full turn from 0 needs a target of
// 360.
Routine Auto::RotateTo(Object object, float targetDegrees, float duration, engine::Easer ease) {
    return Blend<LocalRotation>(object, targetDegrees, duration, std::move(ease), false);
}
Routine Auto::RotateTo(Object object, float targetDegrees, float duration) {
    return RotateTo(object, targetDegrees, duration, Linear);
}
Routine Auto::RotateFrom(Object object, float fromDegrees, float duration,
                         engine::AutoEaseType ease) {
    return RotateFrom(object, fromDegrees, duration, EaserOf(ease));
}
Routine Auto::RotateFrom(Object object, float fromDegrees, float duration, engine::Easer ease) {
    return Blend<LocalRotation>(object, fromDegrees, duration, std::move(ease), true);
}
Routine Auto::RotateFrom(Object object, float fromDegrees, float duration) {
    return RotateFrom(object, fromDegrees, duration, Linear);
}

// --- curves

Routine Auto::CurveTo(Object object, Vec3 control, Vec3 target, float duration,
                      engine::AutoEaseType ease) {
    return CurveTo(object, control, target, duration, EaserOf(ease));
}
// The control point is in the same local space as the target.
Routine Auto::CurveTo(Object object, Vec3 control, Vec3 target, float duration,
                      engine::Easer ease) {
    return Curve<LocalPosition>(object, control, target, duration, std::move(ease), false);
}
Routine Auto::CurveTo(Object object, Vec3 control, Vec3 target, float duration) {
    return CurveTo(object, control, target, duration, Linear);
}
Routine Auto::CurveFrom(Object object, Vec3 control, Vec3 from, float duration,
                        engine::AutoEaseType ease) {
    return CurveFrom(object, control, from, duration, EaserOf(ease));
}
Routine Auto::CurveFrom(Object object, Vec3 control, Vec3 from, float duration,
                        engine::Easer ease) {
    return Curve<LocalPosition>(object, control, from, duration, std::move(ease), true);
}
Routine Auto::CurveFrom(Object object, Vec3 control, Vec3 from, float duration) {
    return CurveFrom(object, control, from, duration, Linear);
}
Routine Auto::CurveToGlobal(Object object, Vec3 control, Vec3 target, float duration,
                            engine::AutoEaseType ease) {
    return CurveToGlobal(object, control, target, duration, EaserOf(ease));
}
// Control and target are both world positions here.
Routine Auto::CurveToGlobal(Object object, Vec3 control, Vec3 target, float duration,
                            engine::Easer ease) {
    return Curve<WorldPosition>(object, control, target, duration, std::move(ease), false);
}
Routine Auto::CurveToGlobal(Object object, Vec3 control, Vec3 target, float duration) {
    return CurveToGlobal(object, control, target, duration, Linear);
}

// --- shake and waits

Routine Auto::Shake(Object object, Vec3 amount, float duration) {
    GameObject* o = object.Get();
    if (o == nullptr) co_return;
    // Offsets are added to this stored position and not to the current one, so they do not
    // accumulate. Other changes to the local position during the shake are overwritten.
    const Vec3 start = o->transform().LocalPosition();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        engine::RandomSource& random = engine::Random();
        const float x = random.Range(-amount.x, amount.x);
        const float y = random.Range(-amount.y, amount.y);
        const float z = random.Range(-amount.z, amount.z);
        o->transform().SetLocalPosition(start + Vec3{x, y, z});
        // Time is counted before the suspension: with duration 1.0 and frames of 0.4 there are
        // three offsets, and the fourth step restores the start. A duration of 0 or less skips the
        // loop.
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
        o = object.Get();
        if (o == nullptr) co_return;
    }
    o->transform().SetLocalPosition(start);
}

// The delta time of the first step counts towards the duration; 0 or less finishes without waiting
// a frame.
Routine Auto::Wait(float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

Routine Auto::WaitUntil(std::function<bool()> predicate) {
    // The predicate is asked before the first suspension, so a condition that already holds costs
    // no frame. An empty function ends the wait at once instead of being called.
    while (predicate && !predicate())
        co_await engine::NextFrame{};
}

// --- value functions

float Auto::Wave(float duration, float from, float to, float offsetPercent) {
    if (duration <= 0.0f) return from;
    const double half = (static_cast<double>(to) - from) / 2.0;
    // offsetPercent is a fraction of the period: 0.25 means a quarter, not 25. With from 2, to 6,
    // duration 4 and no offset, time 0 gives the midpoint 4, time 1 gives 6 and time 3 gives 2.
    const double phase = 2.0 * engine::kPi *
                         (engine::Time::Now() + static_cast<double>(duration) * offsetPercent) /
                         duration;
    return static_cast<float>(from + half + half * std::sin(phase));
}

float Auto::Loop(float duration, float from, float to, float offsetPercent) {
    if (duration <= 0.0f) return from;
    const double cycles =
        (engine::Time::Now() + static_cast<double>(duration) * offsetPercent) / duration;
    // floor keeps the fraction at 0 or above even for a negative offset: -0.25 cycles become 0.75.
    // With duration 4, offset 0.5 and time 9, cycles is 2.75, so a range of 0 to 10 gives 7.5.
    const double fraction = cycles - std::floor(cycles);
    return static_cast<float>(from + (static_cast<double>(to) - from) * fraction);
}

}  // namespace shell
