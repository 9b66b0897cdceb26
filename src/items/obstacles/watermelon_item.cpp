/*
 * Peels a pooled item one layer per accepted explosion and lets it go off on the last, with each
 * change to _layerCount followed by ShowLayer so that the sprite keeps up.
 */
#include "items/obstacles/watermelon_item.h"

#include "board/core/item_description.h"
#include "board/core/sprite_slot.h"
#include "engine/core/game_object.h"
#include "items/item_effects.h"
#include "items/item_templates.h"
#include "items/layer_sprites.h"

namespace items {

void WatermelonItem::AfterPoolInit() {
    SpriteBasedItem::AfterPoolInit();
    // A pooled item can come back with the count its last life ended on, so it is refilled before
    // the look is drawn.
    _layerCount = kLayerCount;
    ShowLayer();
}

bool WatermelonItem::TryExplode() {
    if (!Item::TryExplode()) return false;
    // From 3 layers, the first hit leaves 2 and the second 1, both returning false; the third
    // finds 1 and returns true with the count untouched.
    if (_layerCount <= 1) return true;
    --_layerCount;
    PlayItemSound(shell::AudioTag::ItemWaterMelon1);
    ShowLayer();
    StartRoutine(PlayStateParticle(_layerCount == 2 ? ParticleTemplate::WaterMelonStateParticle1
                                                    : ParticleTemplate::WaterMelonStateParticle2));
    return false;
}

engine::Routine WatermelonItem::PlayStateParticle(ParticleTemplate effect) {
    co_await engine::WaitSeconds{kStateParticleDelaySeconds};
    PlayItemParticle(effect, transform().Position());
}

void WatermelonItem::RemoveAllLayers() {
    // One layer and not zero, so the next accepted hit returns true.
    _layerCount = 1;
    ShowLayer();
}

void WatermelonItem::ShowLayer() {
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        sprite->SetSpritePath(LayerSprite(kLooks, _layerCount));
    }
}

void WatermelonItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemWaterMelon2);
}

void WatermelonItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::WaterMelonExplosionParticle, transform().Position());
}

board::Item* MakeWatermelonItem(const board::ItemDescription& /*description*/,
                                engine::GameObject& container) {
    return SpawnSpriteItem<WatermelonItem>("PupmkinItemTemplate", WatermelonItem::kLooks.back(),
                                           container);
}

}  // namespace items
