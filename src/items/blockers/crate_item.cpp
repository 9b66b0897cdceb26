/*
 * Breaks a crate one layer at a time. SetLayers fixes the sprites and the count; a hit the base
 * class accepts takes off one layer, and TryExplode reports an explosion only on the last.
 */
#include "items/blockers/crate_item.h"

#include "engine/core/game_object.h"
#include "items/blockers/item_effects.h"

namespace items {

bool CrateItem::CanExplodeDueToExplodeInNeigbour(board::MatchType /*source*/) const {
    return true;
}

bool CrateItem::TryExplode() {
    if (!Item::TryExplode()) return false;
    if (_layerCount <= 1) return true;
    // Lowered before the change is shown, as ShowLayer picks the sprite by this count. A
    // three-layer crate returns false twice, then true.
    --_layerCount;
    StartTranformationToNewLayer();
    return false;
}

void CrateItem::RemoveAllLayers() {
    _layerCount = 1;
    ShowLayer();
}

void CrateItem::SetLayers(int layerCount, LayerSprites sprites) {
    _sprites = sprites;
    _layerCount = CheckedLayerCount(layerCount, sprites, KindName());
    ShowLayer();
}

void CrateItem::ShowLayer() {
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        sprite->SetSpritePath(LayerSprite(_sprites, _layerCount));
    }
}

void CrateItem::StartTranformationToNewLayer() {
    PlayItemSound(shell::AudioTag::ItemCrate23);
    PlayItemParticle(ParticleTemplate::CrateLayer2Or3Exploded, transform().Position());
    ShowLayer();
}

void CrateItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemCrate1);
}

void CrateItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::CrateExploded, transform().Position());
}

}  // namespace items
