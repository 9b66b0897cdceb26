#pragma once
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "items/effects/particle_player.h"

#include <vector>

namespace items {

// An effect whose burst counts a caller can scale for one play; recycling restores the
// template's own counts, so the next user sees the plain effect.
class BurstModifierParticlePlayer : public ParticlePlayer {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> BurstModifierParticles;

    // Every burst's minimum and maximum count times `multiplier`, truncated.
    void SetParticleCount(float multiplier);
    void DoRecycle() override;

private:
    bool _isDirty = false;
    // The template's bursts per system, copied on first use; empty until then.
    std::vector<std::vector<engine::ParticleBurst>> _bursts;
    std::vector<engine::ParticleBurst> _scaled;  // scratch, kept for its storage
};

}  // namespace items
