#pragma once
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "items/effects/particle_player.h"

#include <vector>

namespace items {

// An effect whose shadow systems come in pairs (a shape and its shadow) that must scatter alike:
// each pair shares one random seed.
class ShadowParticlePlayer final : public ParticlePlayer {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> Shadows;

    // With no shadows, or a missing one, nothing plays and the effect goes straight back to its
    // pool (it would otherwise never be recycled).
    void Play() override;
};

}  // namespace items
