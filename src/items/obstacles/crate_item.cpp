/*
 * Runs a crate down one layer per accepted hit and keeps its sprite in step with the count.
 * TryExplode takes the layers off and reports true just for the last one, while ShowLayer turns
 * the current count into a sprite. The count therefore has to change before ShowLayer is called.
 */
#include "items/obstacles/crate_item.h"

#include "board/core/item_description.h"
#include "engine/core/game_object.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {

bool CrateItem::CanExplodeDueToExplodeInNeigbour(board::MatchType /*source*/) const {
    return true;
}

bool CrateItem::TryExplode() {
    // The base class may refuse the hit, and then no layer is lost. With three layers, two
    // accepted hits return false and leave 2, then 1; the third returns true with the count still
    // at 1.
    if (!Item::TryExplode()) return false;
    if (_layerCount <= 1) return true;
    --_layerCount;
    StartTranformationToNewLayer();
    return false;
}

void CrateItem::RemoveAllLayers() {
    // One layer is left rather than none, so the next accepted hit finishes the crate.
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

int CrateLayersOf(board::TiledEditorId tile) {
    // Tile ids 65 to 68 stand for one to four layers; anything else is one.
    const int layers = static_cast<int>(tile) - static_cast<int>(board::TiledEditorId::Crate) + 1;
    // An id below the crate's first tile gives zero or less, which is raised to one layer.
    return layers >= 1 ? layers : 1;
}

board::Item* MakeCrateItem(const board::ItemDescription& description,
                           engine::GameObject& container) {
    auto* crate = SpawnSpriteItem<CrateItem>("CrateItem", {}, container);
    if (crate != nullptr) {
        crate->SetLayers(CrateLayersOf(description.TiledEditorId),
                         LibrarySet(board::LibrarySpriteSet::CrateLayerSprites));
    }
    return crate;
}

}  // namespace items
