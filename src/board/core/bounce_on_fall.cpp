/*
 * Plays the landing bounce as one sequence of four vertical moves, up and down twice, scaled by
 * crash speed. A new fall kills a running bounce, so the two do not compete for the object's
 * height.
 */
#include "board/core/bounce_on_fall.h"

#include "board/core/fall_animation.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_makers.h"

namespace board {
namespace {

constexpr float kSecondsPerHeight = 1.5f;
constexpr float kSecondBounceShare = 1.0f / 3.0f;

}  // namespace

void BounceOnFall::StartFall() {
    if (_fallDeformAnimation.IsActive()) _fallDeformAnimation.Kill();
    _fallDeformAnimation = {};
}

void BounceOnFall::EndFall(float crashSpeed) {
    if (_fallDeformAnimation.IsActive()) _fallDeformAnimation.Kill();
    engine::GameObject& object = gameObject();
    const float y0 = object.transform().Position().y;
    // Height grows linearly with speed, and time with height. At MaxCrashSpeed h is 0.08 and d
    // 0.12 s; the second bounce takes a third of both, so the whole lasts 0.32 s.
    const float h = crashSpeed * kMaxBounce / FallAnimation::MaxCrashSpeed;
    const float d = kSecondsPerHeight * h;
    const float h2 = h * kSecondBounceShare;
    const float d2 = d * kSecondBounceShare;
    _fallDeformAnimation = engine::MakeSequence();
    _fallDeformAnimation
        .Append(engine::MoveYTween(object, y0 + h, d).SetEase(engine::AutoEaseType::SineOut))
        .Append(engine::MoveYTween(object, y0, d).SetEase(engine::AutoEaseType::SineIn))
        .Append(engine::MoveYTween(object, y0 + h2, d2).SetEase(engine::AutoEaseType::SineOut))
        .Append(engine::MoveYTween(object, y0, d2).SetEase(engine::AutoEaseType::SineIn))
        .SetEase(engine::AutoEaseType::Linear)
        .BindTo(object);
}

}  // namespace board
