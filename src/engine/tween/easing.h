#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// The easing table, in its fixed order (the numbers are stored by callers).
enum class AutoEaseType : std::int32_t {
    Linear = 0,
    QuadIn = 1,
    QuadOut = 2,
    QuadInOut = 3,
    CubeIn = 4,
    CubeOut = 5,
    CubeInOut = 6,
    BackIn = 7,
    BackOut = 8,
    BackInOut = 9,
    ExpoIn = 10,
    ExpoOut = 11,
    ExpoInOut = 12,
    SineIn = 13,
    SineOut = 14,
    SineInOut = 15,
    ElasticIn = 16,
    ElasticOut = 17,
    ElasticInOut = 18,
};
inline constexpr int kAutoEaseTypeCount = 19;

// Maps a fraction t in [0, 1] to an eased fraction: exactly 0 at t = 0 and exactly 1 at t = 1.
// Back and elastic eases leave [0, 1] on the way.
using Easer = std::function<float(float)>;

// The one easing table of the program: the timed motion routines and the tweens both read it.
class AutoEase final {
public:
    // Any value outside 1..18 gives Linear.
    [[nodiscard]] static Easer FromType(AutoEaseType type);
    [[nodiscard]] static float Evaluate(AutoEaseType type, float t);
};

enum class EaseMode : std::uint8_t { In, Out, InOut };

// The shaping function of a tween: an entry of the table, a back ease with its own overshoot, an
// elastic ease with its own amplitude and period, or a custom function. Out and InOut forms follow
// the table's family rules, so Back(In, 1.70158) is exactly AutoEaseType::BackIn.
class Ease final {
public:
    Ease(AutoEaseType type) : _type(type) {}  // NOLINT: SetEase(AutoEaseType::QuadIn) reads well
    [[nodiscard]] static Ease Back(EaseMode mode, float overshoot);
    // An amplitude below 1 acts as 1 (the curve must still reach its target).
    [[nodiscard]] static Ease Elastic(EaseMode mode, float amplitude, float period);
    [[nodiscard]] static Ease Custom(Easer function);
    // `type`'s curve held at `steps` evenly spaced points of a cycle (the nearest one), so a
    // tween moves its target only `steps` times a cycle: a decoration that may move at a low
    // rate draws, and costs, only as often. Fewer than 1 step acts as 1.
    [[nodiscard]] static Ease Stepped(AutoEaseType type, int steps);

    [[nodiscard]] float operator()(float t) const;

private:
    enum class Kind : std::uint8_t { Table, Back, Elastic, Custom, Stepped };
    Ease() = default;

    Kind _kind = Kind::Table;
    AutoEaseType _type = AutoEaseType::Linear;
    EaseMode _mode = EaseMode::In;
    float _overshoot = 0.0f;
    float _amplitude = 0.0f;
    float _period = 0.0f;
    int _steps = 1;
    Easer _custom;
};

}  // namespace engine
