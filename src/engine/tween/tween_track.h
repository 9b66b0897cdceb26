#pragma once
#include "engine/util/math.h"

#include <functional>
#include <optional>
#include <utility>

namespace engine {

// What a tween writes: reads its start values when the tween starts and writes the value for an
// eased fraction on every step. Owned by its tween.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // `relative` makes the end value an offset from the start value.
    virtual void Capture(bool relative) = 0;
    // t is the eased fraction; back and elastic eases take it outside [0, 1].
    virtual void Apply(float t) = 0;
};

namespace detail {
inline float Offset(float a, float b) {
    return a + b;
}
inline Vec3 Offset(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Offset(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
}  // namespace detail

// Blends a float, Vec3 or Color from its start value to an end value through a getter/setter
// pair. A fixed start value, when given, replaces the getter's.
template <class T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end,
               std::optional<T> fixedStart = std::nullopt)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(end),
          _fixedStart(fixedStart) {}

    void Capture(bool relative) override {
        _from = _fixedStart ? *_fixedStart : (_getter ? _getter() : T{});
        _to = relative ? detail::Offset(_from, _end) : _end;
    }
    void Apply(float t) override {
        // Lerp at 1 can miss the end by a rounding step; a finished tween must sit on it.
        if (_setter) _setter(t == 1.0f ? _to : Lerp(_from, _to, t));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    std::optional<T> _fixedStart;
    T _from{};
    T _to{};
};

}  // namespace engine
