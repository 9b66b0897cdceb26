/*
 * Plays the balloon's explosion sound and bursts its particles at the item's current position,
 * both through the shared effect helpers.
 */
#include "items/blockers/balloon_item.h"

#include "engine/core/game_object.h"
#include "items/blockers/item_effects.h"

namespace items {

void BalloonItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemBalloon);
}

void BalloonItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::BalloonExplosionParticle, transform().Position());
}

}  // namespace items
