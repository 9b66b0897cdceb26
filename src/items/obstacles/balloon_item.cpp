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

board::Item* MakeBalloonItem(const board::ItemDescription& /*description*/,
                             engine::GameObject& container) {
    return SpawnSpriteItem<BalloonItem>("BalloonItem", kBalloonSprite, container);
}

}  // namespace items
