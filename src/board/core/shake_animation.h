#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"

namespace board {

// A jittery positional shake (boosters and combos put it on panels, shadows and cans). It lives
// for one shake and removes itself once the object is back home. The home is where the object
// rested when the first shake began: a shake started while one runs takes over its settings and
// end time but keeps that home, so back-to-back shakes never drift.
class ShakeAnimation final : public engine::Component {
public:
    enum class Direction { XY = 0, X = 1, Y = 2 };

    static constexpr float kReturnSeconds = 0.1f;

    // Each frame until `duration` has passed, x goes anywhere in [home - min, home + max] (unless
    // the direction is Y) and y likewise (unless it is X); then it eases back home.
    void Shake(float duration, float min, float max, Direction direction);

    void Update() override;
    void OnDestroy() override;

    bool IsShakedCompleted = false;
    // Carried for callers; the shake does not read it.
    int Shakes = 0;

private:
    void ReturnHome();

    bool _running = false;
    double _finishTime = 0.0;
    engine::Vec3 _localPos{};
    float _min = 0.0f;
    float _max = 0.0f;
    Direction _direction = Direction::XY;
    engine::Tween _return;
};

}  // namespace board
