/*
 * Jitters an object around a remembered home position until a deadline, then tweens it back and
 * destroys the component. Shake stores the settings and the deadline, Update picks a new random
 * position each frame, and ReturnHome starts the closing tween. _running stays true until that
 * tween completes, so it covers the way back as well as the jitter.
 */
#include "board/core/shake_animation.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/random.h"

namespace board {

ShakeAnimation& ShakeAnimation::ShakeOn(engine::GameObject& object, float duration, float min,
                                        float max, Direction direction,
                                        engine::ShakeRandom random) {
    auto* shake = object.GetComponent<ShakeAnimation>();
    // A component already due for destruction would take the new shake with it, so a fresh one is
    // added.
    if (shake == nullptr || shake->IsDestroyRequested())
        shake = &object.AddComponent<ShakeAnimation>();
    shake->Shake(duration, min, max, direction, random);
    return *shake;
}

void ShakeAnimation::Shake(float duration, float min, float max, Direction direction,
                           engine::ShakeRandom random) {
    _random = random;
    // During a shake the current position is a jittered one, and storing it as home would shift
    // the object for good.
    if (!_running) _localPos = transform().LocalPosition();
    // A return left running would keep Update idle, and its completion would destroy the component
    // in the middle of the new shake.
    if (_return.IsActive()) _return.Kill();
    _return = {};
    _running = true;
    IsShakedCompleted = false;
    _min = min;
    _max = max;
    _direction = direction;
    _finishTime = engine::Time::Now() + duration;
}

void ShakeAnimation::Update() {
    if (!_running || _return.IsActive()) return;
    if (engine::Time::Now() >= _finishTime) {
        ReturnHome();
        return;
    }
    engine::RandomSource& random =
        _random == engine::ShakeRandom::Looks ? engine::LooksRandom() : engine::Random();
    engine::Vec3 position{_localPos.x, _localPos.y, 0.0f};
    // With home x at 2, min 0.1 and max 0.3, x lands between 1.9 and 2.3.
    if (_direction != Direction::Y)
        position.x = random.Range(_localPos.x - _min, _localPos.x + _max);
    if (_direction != Direction::X)
        position.y = random.Range(_localPos.y - _min, _localPos.y + _max);
    transform().SetLocalPosition(position);
}

void ShakeAnimation::OnDestroy() {
    if (_return.IsActive()) _return.Kill();
}

void ShakeAnimation::ReturnHome() {
    const engine::Handle<ShakeAnimation> self(*this);
    _return = engine::LocalMoveTween(gameObject(), _localPos, kReturnSeconds)
                  .SetEase(engine::AutoEaseType::BackOut)
                  .BindTo(gameObject())
                  .OnComplete([self] {
                      ShakeAnimation* shake = self.Get();
                      if (shake == nullptr) return;
                      shake->_running = false;
                      shake->IsShakedCompleted = true;
                      engine::Destroy(*shake);
                  });
}

}  // namespace board
