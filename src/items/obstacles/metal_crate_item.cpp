/*
 * Gives the crate its breaking sound and particle and spawns it from a sprite template; it has no
 * `TryExplode` of its own, so what a hit does is left to the base class.
 */
#include "items/obstacles/metal_crate_item.h"

#include "board/core/item_description.h"
#include "engine/core/game_object.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {

void MetalCrateItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::MetalCrate);
}

void MetalCrateItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::MetalCrateParticle, transform().Position());
}

board::Item* MakeMetalCrateItem(const board::ItemDescription& /*description*/,
                                engine::GameObject& container) {
    return SpawnSpriteItem<MetalCrateItem>("MetalCrateItem", kMetalCrateSprite, container);
}

}  // namespace items
