#include "items/effects/effects_gameplay_hooks.h"

#include "items/effects/particle_pool.h"

namespace items {

void EffectsGameplayHooks::PlayParticle(const board::ParticleRequest& request) {
    if (ParticlePool* pool = ParticlePool::Instance()) pool->Play(request);
}

}  // namespace items
