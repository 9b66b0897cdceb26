#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace engine {
class ParticleSystem;
}

namespace tutorials {

// The tapping hand's moves: it pokes down to its fingertip and lifts again, and sparkles burst
// where it touches. Play loops the tap until Stop (the hand hides).
class TutorialAnimationEvents final : public engine::Component {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kLiftedY = -0.5f;
    static constexpr float kPauseSeconds = 0.5f;

    void Play();
    void Stop();
    // Both sparkle bursts at the fingertip.
    void PlayParticleAnimation();
    // Down to the fingertip (local y 0), then back up to kLiftedY.
    void MoveFinger();

    engine::Handle<engine::ParticleSystem> FingerParticle1;
    engine::Handle<engine::ParticleSystem> FingerParticle2;

private:
    engine::Routine TapLoop();

    engine::RoutineId _loop = 0;
};

}  // namespace tutorials
