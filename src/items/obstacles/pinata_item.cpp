/*
 * Gives the pinata its bursting sound and particle and spawns it from a sprite template; with no
 * `TryExplode` of its own, it leaves the handling of hits to the base class.
 */
#include "items/obstacles/pinata_item.h"

#include "board/core/item_description.h"
#include "engine/core/game_object.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {

void PinataItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::PinataExplode);
}

void PinataItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::PinataExplosionParticle, transform().Position());
}

board::Item* MakePinataItem(const board::ItemDescription& /*description*/,
                            engine::GameObject& container) {
    return SpawnSpriteItem<PinataItem>("PinataItem", kPinataSprite, container);
}

}  // namespace items
