#pragma once
#include "board/kinds/match_type.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "items/effects/particle_player.h"

namespace items {

// The disco ball's ray: the main system plus a glow, with a part that spins while it plays. It
// recycles only once both the ray and the glow are done.
class DiscoRayParticlePlayer final : public ParticlePlayer {
public:
    engine::Handle<engine::ParticleSystem> DiscoRayColorGlow;
    engine::Handle<engine::GameObject> RotateTransform;
    float RotationSpeed = 0.0f;  // the spin is RotationSpeed × 5 degrees per second

    void Play() override;
    void Update() override;
    // The glow is the same white for every colour.
    void SetColor(board::MatchType color);
    void DoRecycleControl() override;
    void DoRecycle() override;
    void DoStop() override;
};

}  // namespace items
