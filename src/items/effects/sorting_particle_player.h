#pragma once
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "items/effects/particle_player.h"

namespace items {

// An effect of two renderers drawn one just above the other, wherever its caller sorts it (the
// combo hint glow, sorted above its special item).
class SortingParticlePlayer final : public ParticlePlayer {
public:
    engine::Handle<engine::ParticleSystem> FirstParticle;
    engine::Handle<engine::ParticleSystem> SecondParticle;

    // The first renderer at `start`, the second at start + increase; absent ones are skipped.
    void Sort(int start, int increase);
};

}  // namespace items
