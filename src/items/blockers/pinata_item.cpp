/*
 * Plays the pinata's explosion sound and bursts its particles at the item's current position
 * through the shared helpers.
 */
#include "items/blockers/pinata_item.h"

#include "engine/core/game_object.h"
#include "items/blockers/item_effects.h"

namespace items {

void PinataItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::PinataExplode);
}

void PinataItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::PinataExplosionParticle, transform().Position());
}

}  // namespace items
