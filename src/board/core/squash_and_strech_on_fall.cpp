/*
 * Plays the fall reaction as one tween sequence that each new phase kills and rebuilds. The start
 * of a fall leaves the object stretched; the landing sequence then squashes it, returns it to full
 * scale and ends with a hop back to local height 0. Completion clears the shared sequence through
 * a handle, so a callback that outlives the component does nothing.
 */
#include "board/core/squash_and_strech_on_fall.h"

#include "board/core/fall_animation.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_makers.h"

#include <algorithm>
#include <cmath>

namespace board {
namespace {

constexpr float kHeight = 1.21f;
constexpr float kStartStretch = 1.025f;
constexpr float kStartStretchSeconds = 0.1f;
constexpr float kHitSquashBase = 0.98f;
constexpr float kHitSquashSpread = 40.0f;  // the hardest crash squashes 1/40 deeper
constexpr float kHitSquashSeconds = 0.01f;
constexpr float kHitReleaseSeconds = 0.03f;

}  // namespace

float SquashAndStrechOnFall::GetHeight() const {
    return kHeight;
}

void SquashAndStrechOnFall::Squash(engine::GameObject& target, float s, float seconds, float jump,
                                   engine::AutoEaseType ease) {
    // The scale is appended and the move joined to it, so both run over the same time. With s =
    // 0.98 the height 1.21 loses 0.0242, and the centre drops by half of that, 0.0121, which holds
    // the bottom edge still.
    FallDeformAnimation.Append(
        engine::ScaleTween(target, {1.0f / s, s, 0.0f}, seconds).SetEase(ease));
    FallDeformAnimation.Join(
        engine::LocalMoveYTween(target, (s - 1.0f) * GetHeight() * 0.5f + jump, seconds)
            .SetEase(ease));
}

void SquashAndStrechOnFall::Restart() {
    // The old sequence must stop first, or two would drive the same scale and height.
    if (FallDeformAnimation.IsActive()) FallDeformAnimation.Kill();
    FallDeformAnimation = engine::MakeSequence();
}

void SquashAndStrechOnFall::StartFall() {
    Restart();
    Squash(gameObject(), kStartStretch, kStartStretchSeconds, 0.0f, engine::AutoEaseType::Linear);
    const engine::Handle<SquashAndStrechOnFall> self(*this);
    FallDeformAnimation.BindTo(gameObject()).OnComplete([self] {
        if (SquashAndStrechOnFall* listener = self.Get()) listener->FallDeformAnimation = {};
    });
}

void SquashAndStrechOnFall::EndFall(float crashSpeed) {
    Restart();
    DoHitAnimations(gameObject(), crashSpeed);
    const engine::Handle<SquashAndStrechOnFall> self(*this);
    FallDeformAnimation.SetEase(engine::AutoEaseType::Linear)
        .BindTo(gameObject())
        .OnComplete([self] {
            if (SquashAndStrechOnFall* listener = self.Get()) listener->FallDeformAnimation = {};
        });
}

void SquashAndStrechOnFall::DoHitAnimations(engine::GameObject& target, float crashSpeed) {
    // Crash strength from 0 at MinCrashSpeed or slower to 1 at MaxCrashSpeed or faster; it takes
    // the squash from 0.98 down to 0.955.
    const float k = std::clamp(
        (crashSpeed - MinCrashSpeed) / (FallAnimation::MaxCrashSpeed - MinCrashSpeed), 0.0f, 1.0f);
    Squash(target, kHitSquashBase - k / kHitSquashSpread, kHitSquashSeconds, 0.0f,
           engine::AutoEaseType::QuadOut);
    // A factor of 1 means width and height at full scale and no offset, which also undoes the
    // stretch left by StartFall.
    Squash(target, 1.0f, kHitReleaseSeconds, 0.0f, engine::AutoEaseType::QuadIn);
    // The floor wins while k is below 0.125. At k = 1 the hop is 0.2 high and takes sqrt(0.4 / 40)
    // = 0.1 s each way.
    const float jump = std::max(JumpEffect * k, MinumumBaseJump);
    // The hop rises and falls under the same pull as the fall itself.
    const float seconds = std::sqrt(2.0f * jump / CrashEffectForElastic);
    FallDeformAnimation.Append(
        engine::LocalMoveYTween(target, jump, seconds).SetEase(engine::AutoEaseType::QuadOut));
    FallDeformAnimation.Append(
        engine::LocalMoveYTween(target, 0.0f, seconds).SetEase(engine::AutoEaseType::QuadIn));
}

}  // namespace board
