/*
 * Turns a request such as moving, punching or shaking an object into a track and a duration, and
 * hands both to the current runner through Make. Object tweens look their object up through a
 * handle at each read and write, and are also bound to it, so a destroyed object is not touched.
 * Punch and shake bring their own tracks, whose Capture must run before Apply because it stores
 * the start they move around; the other makers use ValueTrack. The makers that take callbacks bind
 * nothing, which leaves binding to the caller.
 */
#include "engine/tween/tween_makers.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_track.h"
#include "engine/util/random.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace engine {
namespace {

using TransformGet = Vec3 (*)(const Transform&);
using TransformSet = void (*)(Transform&, Vec3);

// These pairs turn Transform's methods into plain function pointers, so position, local position
// and scale share the builders below.
Vec3 GetPosition(const Transform& t) {
    return t.Position();
}
void SetPosition(Transform& t, Vec3 v) {
    t.SetPosition(v);
}
Vec3 GetLocalPosition(const Transform& t) {
    return t.LocalPosition();
}
void SetLocalPosition(Transform& t, Vec3 v) {
    t.SetLocalPosition(v);
}
Vec3 GetLocalScale(const Transform& t) {
    return t.LocalScale();
}
void SetLocalScale(Transform& t, Vec3 v) {
    t.SetLocalScale(v);
}

// The closure keeps the handle, not a pointer, because it may run many frames later. With the
// object gone it reads as zero, and the matching setter writes nothing.
std::function<Vec3()> Getter(Handle<GameObject> object, TransformGet get) {
    return [object, get] {
        const GameObject* o = object.Get();
        return o != nullptr ? get(o->transform()) : Vec3{};
    };
}
std::function<void(Vec3)> Setter(Handle<GameObject> object, TransformSet set) {
    return [object, set](Vec3 value) {
        if (GameObject* o = object.Get()) set(o->transform(), value);
    };
}

Tween Make(std::unique_ptr<TweenTrack> track, float duration) {
    return Tween(TweenRunner::Current().CreateTween(std::move(track), duration));
}

Tween VectorOn(GameObject& object, TransformGet get, TransformSet set, Vec3 to, float duration) {
    const Handle<GameObject> handle(object);
    // The same handle serves both closures and the binding. BindTo returns a reference to the
    // temporary Tween, which is copied into the return value before the temporary ends.
    return Make(std::make_unique<ValueTrack<Vec3>>(Getter(handle, get), Setter(handle, set), to),
                duration)
        .BindTo(handle);
}

// One axis (0 = x, 1 = y) of a transform vector; the other axes keep their value at each step.
Tween AxisOn(GameObject& object, TransformGet get, TransformSet set, int axis, float to,
             float duration) {
    const Handle<GameObject> handle(object);
    auto getter = [handle, get, axis] {
        const GameObject* o = handle.Get();
        if (o == nullptr) return 0.0f;
        const Vec3 v = get(o->transform());
        // Any axis other than 0 means y, here and in the setter, so z can't be reached this way.
        return axis == 0 ? v.x : v.y;
    };
    auto setter = [handle, get, set, axis](float value) {
        GameObject* o = handle.Get();
        if (o == nullptr) return;
        // The vector is read again at each step instead of being kept from the start, so an x
        // tween and a y tween can run together: if the first has just set x to 3, the second
        // writes that 3 back with its own y.
        Vec3 v = get(o->transform());
        (axis == 0 ? v.x : v.y) = value;
        set(o->transform(), v);
    };
    return Make(std::make_unique<ValueTrack<float>>(getter, setter, to), duration).BindTo(handle);
}

// Swings along the punch vector around the captured start, as a sine whose size shrinks linearly
// to nothing. It writes start plus offset, not a change to the current value, so anything else
// that moves the same value meanwhile is overwritten.
class PunchTrack final : public TweenTrack {
public:
    // One is added to vibrato to count half swings, which alternate between out and back past the
    // start: 10 gives 11, so the last one goes out. Zero or less counts as 1 and gives 2.
    PunchTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch,
               int vibrato, float elasticity)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _punch(punch),
          _halfSwings(std::max(1, vibrato) + 1),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

    // The relative flag has no effect because the punch is already an offset from the start.
    void Capture(bool /*relative*/) override { _start = _getter(); }
    void Apply(float t) override {
        // An ease that overshoots also ends up here; past 1 the factor 1 - p would turn negative
        // and swing the value out again.
        if (t >= 1.0f) {
            _setter(_start);
            return;
        }
        const float p = std::max(0.0f, t);
        // With 2 half swings, p = 0.25 gives a sine of 1 and an offset of 0.75 punch. At p = 0.75
        // the sine is -1, so with elasticity 0.5 the offset is -0.5 * 0.25 = -0.125 punch.
        float swing = std::sin(p * static_cast<float>(_halfSwings) * kPi);
        if (swing < 0.0f) swing *= _elasticity;
        _setter(_start + _punch * (swing * (1.0f - p)));
    }

private:
    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    Vec3 _punch;
    int _halfSwings;
    float _elasticity;
    Vec3 _start;
};

// Cuts the tween into equal legs and moves in a straight line from one random offset to the next.
// An offset is drawn when its leg is reached, so only the two ends of the current leg are stored,
// and Apply depends on the calls before it.
class ShakeTrack final : public TweenTrack {
public:
    ShakeTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 strength,
               int vibrato, bool fadeOut, ShakeRandom random)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _strength(strength),
          _segments(std::max(1, vibrato)),
          _fadeOut(fadeOut),
          _random(random) {}

    void Capture(bool /*relative*/) override {
        _start = _getter();
        // Starting at -1 makes the first Apply draw leg 0, which sets out from the zero offset, so
        // the shake begins without a jump.
        _segment = -1;
        _to = Vec3{};
    }
    void Apply(float t) override {
        if (t >= 1.0f) {
            _setter(_start);
            return;
        }
        // The whole part picks the leg and the rest is the way along it: with 4 legs, t = 0.6
        // gives 2.4, so leg 2 is 0.4 done.
        const float scaled = std::max(0.0f, t) * static_cast<float>(_segments);
        const int segment = std::min(static_cast<int>(scaled), _segments - 1);
        while (_segment < segment) {  // a long frame may skip segments: draw in order anyway
            ++_segment;
            // Each leg starts where the one before it ended; without this the value would jump at
            // every boundary.
            _from = _to;
            const float fade =
                _fadeOut ? 1.0f - static_cast<float>(_segment + 1) / static_cast<float>(_segments)
                         : 1.0f;
            // The last leg heads for zero without drawing, which closes the path on the start.
            // With 4 legs and fading, the targets are drawn at 0.75, 0.5 and 0.25 of the strength,
            // then zero. A single leg draws nothing and stays at the start.
            _to = _segment == _segments - 1 ? Vec3{} : RandomOffset() * fade;
        }
        _setter(_start + Lerp(_from, _to, scaled - static_cast<float>(segment)));
    }

private:
    Vec3 RandomOffset() const {
        RandomSource& random = _random == ShakeRandom::Looks ? LooksRandom() : Random();
        // Draws run in the order x, y, z; changing it would hand the same random values to other
        // axes.
        const float x = random.Range(-_strength.x, _strength.x);
        const float y = random.Range(-_strength.y, _strength.y);
        const float z = random.Range(-_strength.z, _strength.z);
        return {x, y, z};
    }

    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    Vec3 _strength;
    int _segments;
    bool _fadeOut;
    ShakeRandom _random;
    Vec3 _start;
    Vec3 _from;
    Vec3 _to;
    int _segment = -1;
};

// The ease is set to Linear because the track shapes the motion itself; the default QuadOut would
// crowd the swings into the early part of the duration.
Tween Punch(GameObject& object, TransformGet get, TransformSet set, Vec3 punch, float duration,
            int vibrato, float elasticity) {
    const Handle<GameObject> handle(object);
    return Make(std::make_unique<PunchTrack>(Getter(handle, get), Setter(handle, set), punch,
                                             vibrato, elasticity),
                duration)
        .BindTo(handle)
        .SetEase(AutoEaseType::Linear);
}

// Linear gives the legs equal time. Under QuadOut the shake would be three quarters through at
// half the duration.
Tween Shake(GameObject& object, TransformGet get, TransformSet set, float duration, Vec3 strength,
            int vibrato, bool fadeOut, ShakeRandom random) {
    const Handle<GameObject> handle(object);
    return Make(std::make_unique<ShakeTrack>(Getter(handle, get), Setter(handle, set), strength,
                                             vibrato, fadeOut, random),
                duration)
        .BindTo(handle)
        .SetEase(AutoEaseType::Linear);
}

}  // namespace

Tween MoveTween(GameObject& object, Vec3 to, float duration) {
    return VectorOn(object, GetPosition, SetPosition, to, duration);
}
Tween MoveXTween(GameObject& object, float x, float duration) {
    return AxisOn(object, GetPosition, SetPosition, 0, x, duration);
}
Tween MoveYTween(GameObject& object, float y, float duration) {
    return AxisOn(object, GetPosition, SetPosition, 1, y, duration);
}
Tween LocalMoveTween(GameObject& object, Vec3 to, float duration) {
    return VectorOn(object, GetLocalPosition, SetLocalPosition, to, duration);
}
Tween LocalMoveXTween(GameObject& object, float x, float duration) {
    return AxisOn(object, GetLocalPosition, SetLocalPosition, 0, x, duration);
}
Tween LocalMoveYTween(GameObject& object, float y, float duration) {
    return AxisOn(object, GetLocalPosition, SetLocalPosition, 1, y, duration);
}
Tween ScaleTween(GameObject& object, Vec3 to, float duration) {
    return VectorOn(object, GetLocalScale, SetLocalScale, to, duration);
}
// Sets z as well, unlike the single-axis scale makers.
Tween ScaleTween(GameObject& object, float uniform, float duration) {
    return ScaleTween(object, Vec3{uniform, uniform, uniform}, duration);
}
Tween ScaleXTween(GameObject& object, float x, float duration) {
    return AxisOn(object, GetLocalScale, SetLocalScale, 0, x, duration);
}
Tween ScaleYTween(GameObject& object, float y, float duration) {
    return AxisOn(object, GetLocalScale, SetLocalScale, 1, y, duration);
}

// Degrees are blended as plain numbers with no wrap at 360: from a start read as 350 to a target
// of 10, the halfway point is 180, not 0.
Tween RotateTween(GameObject& object, float localDegrees, float duration) {
    const Handle<GameObject> handle(object);
    auto getter = [handle] {
        const GameObject* o = handle.Get();
        return o != nullptr ? o->transform().LocalRotation() : 0.0f;
    };
    auto setter = [handle](float degrees) {
        if (GameObject* o = handle.Get()) o->transform().SetLocalRotation(degrees);
    };
    return Make(std::make_unique<ValueTrack<float>>(getter, setter, localDegrees), duration)
        .BindTo(handle);
}

Tween PunchScaleTween(GameObject& object, Vec3 punch, float duration, int vibrato,
                      float elasticity) {
    return Punch(object, GetLocalScale, SetLocalScale, punch, duration, vibrato, elasticity);
}
// Works on the local position, so a parent that moves during the punch still carries the object
// along; the stored start is relative to it. The position shake does the same.
Tween PunchPositionTween(GameObject& object, Vec3 punch, float duration, int vibrato,
                         float elasticity) {
    return Punch(object, GetLocalPosition, SetLocalPosition, punch, duration, vibrato, elasticity);
}
Tween ShakePositionTween(GameObject& object, float duration, Vec3 strength, int vibrato,
                         bool fadeOut, ShakeRandom random) {
    return Shake(object, GetLocalPosition, SetLocalPosition, duration, strength, vibrato, fadeOut,
                 random);
}
Tween ShakeScaleTween(GameObject& object, float duration, Vec3 strength, int vibrato, bool fadeOut,
                      ShakeRandom random) {
    return Shake(object, GetLocalScale, SetLocalScale, duration, strength, vibrato, fadeOut,
                 random);
}

Tween FloatTween(std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration) {
    return Make(std::make_unique<ValueTrack<float>>(std::move(getter), std::move(setter), to),
                duration);
}
Tween Vec3Tween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                float duration) {
    return Make(std::make_unique<ValueTrack<Vec3>>(std::move(getter), std::move(setter), to),
                duration);
}
Tween ColorTween(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration) {
    return Make(std::make_unique<ValueTrack<Color>>(std::move(getter), std::move(setter), to),
                duration);
}

Tween AlphaTween(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                 float duration) {
    // Both closures take their own copy of the getter, since they outlive this call. A missing
    // getter reads as alpha 0 instead of throwing.
    auto alphaGetter = [getter] { return getter ? getter().a : 0.0f; };
    auto alphaSetter = [getter, setter](float a) {
        // Both functions are needed for a write: the colour is fetched afresh, given the new alpha
        // and handed back whole, so a colour change made by other code during the fade is kept.
        if (!getter || !setter) return;
        Color color = getter();
        color.a = a;
        setter(color);
    };
    return Make(std::make_unique<ValueTrack<float>>(alphaGetter, alphaSetter, alpha), duration);
}

Tween ValueTween(float from, float to, float duration, std::function<void(float)> onValue) {
    // There is no getter, so the start is passed in as the last argument; note that the track
    // takes the end value before it.
    return Make(std::make_unique<ValueTrack<float>>(nullptr, std::move(onValue), to, from),
                duration);
}

}  // namespace engine
