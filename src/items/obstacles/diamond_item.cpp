#include "items/obstacles/diamond_item.h"

#include "board/core/item_description.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {

bool DiamondItem::TryExplode() {
    if (IsDestroyed() || !Item::TryExplode()) return false;
    // A booster about to hit it breaks it, doors or not.
    const bool byBooster = ToBeExplodedBy() != board::ExplodeReason::None;
    if (byBooster) SetToBeExplodedBy(board::ExplodeReason::None);
    if (!byBooster && !_canBeExploded) return false;
    SetDestroyed();
    return true;
}

void DiamondItem::ExplosionOccured(int /*moveCount*/) {
    if (!IsDestroyed()) SwitchState();
}

void DiamondItem::SwitchState() {
    if (CurrentCell() == nullptr || MasterItemExplode() == engine::Time::FrameCount()) return;
    UpdateView(!_canBeExploded, true);
}

void DiamondItem::UpdateView(bool open, bool playParticle) {
    _canBeExploded = open;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        sprite->SetSpritePath(open ? kOpenSprite : kClosedSprite);
    }
    if (!playParticle) return;
    PlayItemParticle(ParticleTemplate::DiamondTransformParticle, transform().Position());
    PlayItemSound(shell::AudioTag::ItemDiamond1);
}

void DiamondItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemDiamond2);
}

void DiamondItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::DiamondExplosionParticle, transform().Position());
}

board::Item* MakeDiamondItem(const board::ItemDescription& description,
                             engine::GameObject& container) {
    auto* diamond =
        SpawnSpriteItem<DiamondItem>("DiamondItem", DiamondItem::kOpenSprite, container);
    if (diamond != nullptr) {
        diamond->UpdateView(description.TiledEditorId != board::TiledEditorId::DiamondClose, false);
    }
    return diamond;
}

}  // namespace items
