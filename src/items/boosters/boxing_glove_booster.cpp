/*
 * Drives the glove through wind-up, punch and pull-back. Awake must run first, since both
 * animations read the state names it stores. The punch starts a shake in _shakes, and the
 * pull-back routine polls that same object to know when it may begin.
 */
#include "items/boosters/boxing_glove_booster.h"

#include "board/builder/level_builder.h"
#include "board/upward/board_upward.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace items {

void BoxingGloveBooster::Awake() {
    _animationInHash = kInState;
    _animationOutHash = kOutState;
}

void BoxingGloveBooster::PlayAnimationIn(float seconds) {
    if (engine::Animator* animator = BoxingGloveAnimator.Get()) {
        // Speed is the inverse of the sweep time: 0.5 seconds plays at 2, 2 seconds at 0.5. Zero
        // or less plays at normal speed, which avoids dividing by zero.
        animator->SetSpeed(seconds > 0.0f ? 1.0f / seconds : 1.0f);
        animator->Play(_animationInHash);
    }
    if (engine::ParticleSystem* trail = ExplodeParticle.Get()) {
        trail->gameObject().SetActive(true);
        trail->Play();
    }
    board::BoardUpward::PlaySound(shell::AudioTag::BoosterBoxing, shell::PlayMode::Frame);
}

void BoxingGloveBooster::ShakeScreen() {
    if (engine::ParticleSystem* hit = HitParticle.Get()) hit->Play();
    if (engine::ParticleSystem* trail = ExplodeParticle.Get()) trail->Stop();
    _shakes.Shake(CurrentLevelBuilder.Get(), std::nullopt, kShakeSeconds, kShakeOffset,
                  kShakeOffset, board::ShakeAnimation::Direction::X);
}

void BoxingGloveBooster::PlayAnimationOut() {
    StartRoutine(PlayOut());
}

engine::Routine BoxingGloveBooster::PlayOut() {
    co_await engine::WaitSeconds{kOutWaitSeconds};
    // The fixed wait is a minimum; a shake still running after it holds the glove back frame by
    // frame.
    while (!_shakes.Completed())
        co_await engine::NextFrame{};
    if (engine::Animator* animator = BoxingGloveAnimator.Get()) {
        animator->SetSpeed(kOutSpeed);
        animator->Play(_animationOutHash);
    }
}

}  // namespace items
