/*
 * Turns a fraction of a cycle into an eased fraction, either through a fixed table of plain
 * functions or through an Ease object with its own parameters. OutOf and InOutOf derive table
 * entries from an In curve at compile time, while Shape applies the same rules at run time to
 * curves that carry parameters. Calling an Ease picks the path by its kind, and the table and
 * stepped kinds go back through AutoEase::Evaluate.
 */
#include "engine/tween/easing.h"

#include "engine/util/math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using EaseFunction = float (*)(float);

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kExpoFactor = 10.0f;

// Family rules: Out mirrors In; InOut runs In on the first half and Out on the second.
template <EaseFunction In>
float OutOf(float t) {
    // With QuadIn at t = 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - In(1.0f - t);
}
template <EaseFunction In, EaseFunction Out>
float InOutOf(float t) {
    // With the quad pair at t = 0.75, Out(0.5) is 0.75, which is halved and raised to 0.875. Both
    // halves meet at 0.5.
    return t <= 0.5f ? In(2.0f * t) / 2.0f : Out(2.0f * t - 1.0f) / 2.0f + 0.5f;
}

float Linear(float t) {
    return t;
}
float QuadIn(float t) {
    return t * t;
}
float CubeIn(float t) {
    return t * t * t;
}
float BackInWith(float t, float overshoot) {
    // Negative while t is below overshoot / (overshoot + 1), about 0.63 for the table's value, and
    // exactly the pull back before the move; at t = 1 the bracket is 1.
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}
float BackIn(float t) {
    return BackInWith(t, kBackOvershoot);
}
float ExpoIn(float t) {
    // The curve itself starts at 2^-10: pin the start so the Out and InOut forms hit 1 too.
    if (t <= 0.0f) return 0.0f;
    return std::exp2(kExpoFactor * (t - 1.0f));
}
float SineIn(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float SineOut(float t) {
    return std::sin(t * kPi / 2.0f);
}
float SineInOut(float t) {
    return 0.5f - std::cos(kPi * t) / 2.0f;
}
float ElasticOutWith(float t, float amplitude, float period) {
    // The decaying swing is still 2^-10 off at the end: pin both ends onto the target.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // With amplitude 1 the phase is a quarter period, which starts the curve at exactly 0.
    float phase = period / 4.0f;
    if (amplitude > 1.0f) {
        // The phase makes the first sine equal -1 / amplitude, so the product is -1 and the curve
        // starts at 0. With amplitude 2 that is 2 * -0.5 + 1.
        phase = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    } else {
        amplitude = 1.0f;
    }
    return amplitude * std::exp2(-kExpoFactor * t) * std::sin((t - phase) * 2.0f * kPi / period) +
           1.0f;
}
float ElasticOut(float t) {
    return ElasticOutWith(t, 1.0f, kElasticPeriod);
}
// Elastic is written in its Out form, so here In is the mirror, the reverse of the other families.
float ElasticIn(float t) {
    return 1.0f - ElasticOut(1.0f - t);
}

struct EaseRow {
    AutoEaseType type;
    EaseFunction function;
};

constexpr std::array<EaseRow, kAutoEaseTypeCount> kEases{{
    {AutoEaseType::Linear, Linear},
    {AutoEaseType::QuadIn, QuadIn},
    {AutoEaseType::QuadOut, OutOf<QuadIn>},
    {AutoEaseType::QuadInOut, InOutOf<QuadIn, OutOf<QuadIn>>},
    {AutoEaseType::CubeIn, CubeIn},
    {AutoEaseType::CubeOut, OutOf<CubeIn>},
    {AutoEaseType::CubeInOut, InOutOf<CubeIn, OutOf<CubeIn>>},
    {AutoEaseType::BackIn, BackIn},
    {AutoEaseType::BackOut, OutOf<BackIn>},
    {AutoEaseType::BackInOut, InOutOf<BackIn, OutOf<BackIn>>},
    {AutoEaseType::ExpoIn, ExpoIn},
    {AutoEaseType::ExpoOut, OutOf<ExpoIn>},
    {AutoEaseType::ExpoInOut, InOutOf<ExpoIn, OutOf<ExpoIn>>},
    {AutoEaseType::SineIn, SineIn},
    {AutoEaseType::SineOut, SineOut},
    {AutoEaseType::SineInOut, SineInOut},
    {AutoEaseType::ElasticIn, ElasticIn},
    {AutoEaseType::ElasticOut, ElasticOut},
    {AutoEaseType::ElasticInOut, InOutOf<ElasticIn, ElasticOut>},
}};

constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < kEases.size(); ++i) {
        if (static_cast<std::size_t>(kEases[i].type) != i) return false;
    }
    return true;
}
// FunctionOf indexes rows by enum value, so a row out of place must stop the build instead of
// picking another curve.
static_assert(RowsInEnumOrder());

EaseFunction FunctionOf(AutoEaseType type) {
    const auto index = static_cast<std::int32_t>(type);
    // Stored numbers such as -1 or 19 must not index the array; 0 ends here too, as its row is
    // Linear anyway.
    if (index < 1 || index >= kAutoEaseTypeCount) return Linear;
    return kEases[static_cast<std::size_t>(index)].function;
}

template <class In>
float Shape(EaseMode mode, float t, const In& in) {
    switch (mode) {
        case EaseMode::In:
            return in(t);
        case EaseMode::Out:
            return 1.0f - in(1.0f - t);
        case EaseMode::InOut:
            // The second half is the Out rule written out: in(2 - 2t) stands for in(1 - (2t - 1)).
            return t <= 0.5f ? in(2.0f * t) / 2.0f : (1.0f - in(2.0f - 2.0f * t)) / 2.0f + 0.5f;
    }
    return t;
}

}  // namespace

Easer AutoEase::FromType(AutoEaseType type) {
    return FunctionOf(type);
}

float AutoEase::Evaluate(AutoEaseType type, float t) {
    return FunctionOf(type)(t);
}

Ease Ease::Back(EaseMode mode, float overshoot) {
    Ease ease;
    ease._kind = Kind::Back;
    ease._mode = mode;
    ease._overshoot = overshoot;
    return ease;
}

Ease Ease::Elastic(EaseMode mode, float amplitude, float period) {
    Ease ease;
    ease._kind = Kind::Elastic;
    ease._mode = mode;
    ease._amplitude = amplitude;
    // The curve divides by the period, so zero or a negative value falls back to the table's
    // period.
    ease._period = period > 0.0f ? period : kElasticPeriod;
    return ease;
}

Ease Ease::Custom(Easer function) {
    Ease ease;
    // Calling an empty std::function throws, so the kind stays Table with the Linear type.
    if (!function) return ease;  // none given: linear
    ease._kind = Kind::Custom;
    ease._custom = std::move(function);
    return ease;
}

Ease Ease::Stepped(AutoEaseType type, int steps) {
    Ease ease;
    ease._kind = Kind::Stepped;
    ease._type = type;
    ease._steps = std::max(1, steps);
    return ease;
}

float Ease::operator()(float t) const {
    switch (_kind) {
        case Kind::Table:
            return AutoEase::Evaluate(_type, t);
        case Kind::Back:
            return Shape(_mode, t, [this](float x) { return BackInWith(x, _overshoot); });
        case Kind::Elastic:
            return Shape(_mode, t, [this](float x) {
                // Shape expects an In curve, so the Out form is mirrored first; for mode Out,
                // Shape mirrors it back.
                return 1.0f - ElasticOutWith(1.0f - x, _amplitude, _period);
            });
        case Kind::Custom:
            return _custom(t);
        case Kind::Stepped: {
            const auto steps = static_cast<float>(_steps);
            // With 4 steps, t = 0.3 becomes 1.2, rounds to 1 and is eased as 0.25. Both ends
            // survive the rounding, so the curve still runs from 0 to 1.
            return AutoEase::Evaluate(_type, std::round(t * steps) / steps);
        }
    }
    return t;
}

}  // namespace engine
