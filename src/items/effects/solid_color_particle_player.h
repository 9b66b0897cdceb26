#pragma once
#include "board/kinds/item_type.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/util/math.h"
#include "items/effects/burst_modifier_particle_player.h"
#include "items/effects/effect_colors.h"

namespace items {

// The cube explosion: a burst, cube fragments and big pieces in the cube's colour, and a smoke
// part the anvil's hit goes without.
class SolidColorParticlePlayer final : public BurstModifierParticlePlayer {
public:
    engine::Handle<engine::ParticleSystem> BigPieces;
    engine::Handle<engine::ParticleSystem> CubeFragments;
    engine::Handle<engine::ParticleSystem> SmokeParticle;
    engine::Color red = Rgb(255, 45, 25);
    engine::Color blue = Rgb(12, 151, 253);
    engine::Color green = Rgb(40, 234, 57);
    engine::Color yellow = Rgb(255, 209, 0);
    engine::Color purple = Rgb(223, 49, 209);
    engine::Color orange = Rgb(253, 119, 49);

    // The colour of a cube type; any type that is not one of the other five cubes reads as red.
    void SetColor(board::ItemType type);
    void EnableSmokeParticle(bool enabled);
    [[nodiscard]] engine::Color ColorOf(board::ItemType type) const;
};

}  // namespace items
