/*
 * Supplies the balloon's pop sound and particle, its squash when something lands on it, and the
 * function that spawns it; it overrides no hit logic, so its base classes decide when it pops.
 */
#include "items/obstacles/balloon_item.h"

#include "board/core/item_description.h"
#include "engine/core/game_object.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {

void BalloonItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemBalloon);
}

void BalloonItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::BalloonExplosionParticle, transform().Position());
}

void BalloonItem::ReactToUpperFall() {
    // No crash speed: the mildest squash.
    if (board::FallListener* listener = GetFallListener()) listener->EndFall(-1.0f);
}

board::Item* MakeBalloonItem(const board::ItemDescription& /*description*/,
                             engine::GameObject& container) {
    // Nothing in the description is read, so every balloon starts out alike.
    return SpawnSpriteItem<BalloonItem>("BalloonItem", kBalloonSprite, container);
}

}  // namespace items
