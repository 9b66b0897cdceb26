/*
 * Plays the metal crate's explosion sound and bursts its particles at the item's current position
 * through the shared helpers.
 */
#include "items/blockers/metal_crate_item.h"

#include "engine/core/game_object.h"
#include "items/blockers/item_effects.h"

namespace items {

void MetalCrateItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::MetalCrate);
}

void MetalCrateItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::MetalCrateParticle, transform().Position());
}

}  // namespace items
