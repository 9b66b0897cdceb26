/*
 * Gives a list of particle systems one start colour, passing over handles whose system is gone.
 */
#include "items/effects/effect_colors.h"

namespace items {

void Tint(std::span<const engine::Handle<engine::ParticleSystem>> systems, engine::Color color) {
    for (const auto& handle : systems) {
        if (engine::ParticleSystem* system = handle.Get()) system->SetStartColor(color);
    }
}

}  // namespace items
