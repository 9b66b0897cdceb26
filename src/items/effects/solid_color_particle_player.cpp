/*
 * Colours the cube explosion by item type and switches its smoke part on or off. SetColor asks
 * ColorOf for the colour, then applies it to the main, fragment and big-piece systems; smoke is
 * never tinted. Systems that are absent are skipped.
 */
#include "items/effects/solid_color_particle_player.h"

#include "engine/core/game_object.h"

namespace items {

engine::Color SolidColorParticlePlayer::ColorOf(board::ItemType type) const {
    switch (type) {
        case board::ItemType::SolidColor1:
            return yellow;
        case board::ItemType::SolidColor3:
            return blue;
        case board::ItemType::SolidColor4:
            return green;
        case board::ItemType::SolidColor5:
            return purple;
        case board::ItemType::SolidColor6:
            return orange;
        // SolidColor2 has no case of its own and gets its red here, along with types that are not
        // cubes.
        default:
            return red;
    }
}

void SolidColorParticlePlayer::SetColor(board::ItemType type) {
    const engine::Color color = ColorOf(type);
    for (const auto* handle : {&MainParticle, &CubeFragments, &BigPieces}) {
        if (engine::ParticleSystem* system = handle->Get()) system->SetStartColor(color);
    }
}

// The setting stays on the object until the next call, as nothing in this class resets it.
void SolidColorParticlePlayer::EnableSmokeParticle(bool enabled) {
    if (engine::ParticleSystem* smoke = SmokeParticle.Get()) smoke->gameObject().SetActive(enabled);
}

}  // namespace items
