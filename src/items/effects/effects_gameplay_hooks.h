#pragma once
#include "board/play/builder_gameplay_hooks.h"

namespace items {

// The gameplay scene's hooks with the particle slot filled: the board's effect requests play
// through the scene's particle pool (skipped when the scene has none).
class EffectsGameplayHooks : public board::BuilderGameplayHooks {
public:
    using BuilderGameplayHooks::BuilderGameplayHooks;

    void PlayParticle(const board::ParticleRequest& request) override;
};

}  // namespace items
