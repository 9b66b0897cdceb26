#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "items/boosters/booster_shakes.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
namespace board {
class LevelBuilder;
}

namespace items {

// The anvil that drops through a column, trailing smoke, and lands at the bottom with a thud
// that shakes the board.
class AnvilBooster final : public engine::Component {
public:
    static constexpr engine::Vec3 kHitOffset{0.0f, 1.95f, 0.0f};
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr float kShakeOffset = 0.3f;

    // The landing: the smoke stops, the hit effect bursts, the sprite goes and the board shakes.
    void PlayHit();
    // Ends once every shake of the last landing is over (at once when there was none).
    engine::Routine GetWaiter();

    engine::Handle<engine::SpriteRenderer> AnvilSpriteRenderer;
    engine::Handle<engine::ParticleSystem> TrailSmokeParticle;
    engine::Handle<board::LevelBuilder> CurrentLevelBuilder;

private:
    BoosterShakes _shakes;
};

}  // namespace items
