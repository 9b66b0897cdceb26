#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/math.h"

namespace engine {
class GameObject;
}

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
    // Offsets come from the looks source for a shake that must not move the game's draws.
    void Shake(float duration, float min, float max, Direction direction,
               engine::ShakeRandom random = engine::ShakeRandom::Game);

    // Shakes `object` with its own shake, added when it has none (or only one that is going).
    static ShakeAnimation& ShakeOn(engine::GameObject& object, float duration, float min, float max,
                                   Direction direction, engine::ShakeRandom random);

    void Update() override;
    void OnDestroy() override;

    // The jitter is over and the object eases home.
    [[nodiscard]] bool IsReturning() const { return _return.IsActive(); }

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
    engine::ShakeRandom _random = engine::ShakeRandom::Game;
    engine::Tween _return;
};

}  // namespace board
