/*
 * Loops a tap: a routine starts a down-and-up tween of this object's local y, waits out the
 * downward half, then plays the particle systems. Play and Stop share the routine's id, where 0
 * means that no loop runs.
 */
#include "tutorials/tutorial_animation_events.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_sequence.h"

namespace tutorials {

void TutorialAnimationEvents::Play() {
    // Ends an earlier loop first, so that a second Play still leaves one routine.
    Stop();
    transform().SetLocalPosition({0, kLiftedY, 0});
    _loop = StartRoutine(TapLoop());
}

void TutorialAnimationEvents::Stop() {
    if (_loop != 0) StopRoutine(_loop);
    _loop = 0;
    engine::TweenRunner::Current().KillTweensOf(gameObject());
}

engine::Routine TutorialAnimationEvents::TapLoop() {
    for (;;) {
        MoveFinger();
        co_await engine::WaitSeconds{kMoveSeconds};
        PlayParticleAnimation();
        // Covers the 0.3 s lift and a 0.5 s rest, so one round takes 1.1 s.
        co_await engine::WaitSeconds{kMoveSeconds + kPauseSeconds};
    }
}

void TutorialAnimationEvents::PlayParticleAnimation() {
    for (const auto* particles : {&FingerParticle1, &FingerParticle2}) {
        if (engine::ParticleSystem* system = particles->Get()) system->Play();
    }
}

void TutorialAnimationEvents::MoveFinger() {
    engine::GameObject& hand = gameObject();
    engine::TweenRunner::Current().KillTweensOf(hand);
    engine::Sequence sequence = engine::MakeSequence();
    sequence.Append(engine::LocalMoveYTween(hand, 0.0f, kMoveSeconds))
        .Append(engine::LocalMoveYTween(hand, kLiftedY, kMoveSeconds));
    sequence.BindTo(hand);
}

}  // namespace tutorials
