#pragma once
#include "board/core/effect_requests.h"
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "items/effects/particle_templates.h"

#include <string_view>

namespace engine {
class Prefab;
}
namespace board {
class Item;
}

namespace items {

class ParticlePlayer;

// The gameplay scene's holder of effect templates: on waking it makes one object pool per
// template with its pre-warm count, in table order, then hands effects out at a world position
// or attached to an item. Reach it through Instance(); with none, effects are skipped.
class ParticlePool final : public engine::Component, public engine::LiveInstance<ParticlePool> {
public:
    void Awake() override;
    void OnDestroy() override;

    void CreatePool(const engine::Prefab& prefab, int count);

    // A pooled copy at `position`; played now unless the caller adjusts it first and plays it.
    ParticlePlayer* PlayParticle(const engine::Prefab& prefab, engine::Vec3 position,
                                 bool playAuto = true);
    // A pooled copy under the owner's object at local zero. The owner's removal hard-stops it,
    // unless it has meanwhile been given another parent.
    ParticlePlayer* PlayParticle(const engine::Prefab& prefab, board::Item& owner,
                                 bool playAuto = true);
    ParticlePlayer* PlayParticle(ParticleTemplate id, engine::Vec3 position, bool playAuto = true) {
        return PlayParticle(ParticlePrefab(id), position, playAuto);
    }
    ParticlePlayer* PlayParticle(ParticleTemplate id, board::Item& owner, bool playAuto = true) {
        return PlayParticle(ParticlePrefab(id), owner, playAuto);
    }

    // What the board asks for: the named template at the request's position, a cube explosion
    // tinted, with or without smoke, its bursts scaled. An unknown name logs once and plays
    // nothing.
    void Play(const board::ParticleRequest& request);

private:
};

// Adds the particle pool to the current scene (an object "ParticlePool").
ParticlePool& CreateParticlePool();

}  // namespace items
