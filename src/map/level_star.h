#pragma once
#include "engine/animation/float_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Prefab;
class SpriteRenderer;
}  // namespace engine

namespace map {

// One star that flies from the level button into the star chest after a win: a blurred glow
// while it rises, the crisp star with its shadow from then on, a sparkle trail and a ghost that
// follows it on the last stretch. The curves shape its rise (scale and move) and its dive.
class LevelStar final : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> TrailParticle;
    engine::Handle<engine::SpriteRenderer> StarSpriteRenderer;
    engine::Handle<engine::SpriteRenderer> ShadowSpriteRenderer;
    engine::Handle<engine::GameObject> BlurSprite;
    engine::Handle<engine::GameObject> StarSprite;
    engine::FloatCurve StartScaleCurve{{{0.0f, 0.0f}, {1.0f, 0.0f}}};
    engine::FloatCurve EndMoveCurve{{{0.0f, 0.0f}, {1.0f, 0.0f}}};
};

// A flying star as the map scene places it: inactive until a flight takes it, its curves set.
[[nodiscard]] const engine::Prefab& LevelStarTemplate();

}  // namespace map
