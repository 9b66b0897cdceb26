#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "items/boosters/booster_shakes.h"

#include <string_view>

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
namespace board {
class LevelBuilder;
}

namespace items {

// The boxing glove that sweeps a row: it winds up while it crosses the row (its animator's in
// state, stretched over the sweep), punches at the row's end with a burst and a shake, and pulls
// back (the out state) once the shake is over.
class BoxingGloveBooster final : public engine::Component {
public:
    // Our animator plays states by name; these are the two states' full names.
    static constexpr std::string_view kInState = "Base Layer.BoxingGloveInAnimation";
    static constexpr std::string_view kOutState = "Base Layer.BoxingGloveOutAnimation";
    static constexpr float kShakeSeconds = 0.08f;
    static constexpr float kShakeOffset = 0.3f;
    static constexpr float kOutWaitSeconds = 0.33f;
    static constexpr float kOutSpeed = 1.42f;

    void Awake() override;
    // Plays the in state from its start over `seconds`, with its trail and sound.
    void PlayAnimationIn(float seconds);
    // The punch lands: the hit burst, the trail ends, the board shakes sideways.
    void ShakeScreen();
    // Pulls back once the punch's shake is over.
    void PlayAnimationOut();

    engine::Handle<board::LevelBuilder> CurrentLevelBuilder;
    engine::Handle<engine::Animator> BoxingGloveAnimator;
    engine::Handle<engine::SpriteRenderer> BoxingGloveSprite;
    engine::Handle<engine::GameObject> Position;
    engine::Handle<engine::ParticleSystem> ExplodeParticle;
    engine::Handle<engine::ParticleSystem> HitParticle;

private:
    engine::Routine PlayOut();

    // The states the glove plays, taken when it wakes.
    std::string_view _animationInHash;
    std::string_view _animationOutHash;
    BoosterShakes _shakes;
};

}  // namespace items
