#include "items/obstacles/honey_item.h"

#include "board/core/cell.h"
#include "board/core/item_description.h"
#include "board/panel/image_library_tables.h"
#include "engine/core/game_object.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {

void HoneyItem::AfterPoolInit() {
    SpriteBasedItem::AfterPoolInit();
    _canFall = true;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetSpritePath(kDropSprite);
}

bool HoneyItem::TryExplode() {
    if (!Item::TryExplode()) return false;
    if (!_canFall) return true;
    _canFall = false;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        sprite->SetSpritePath(
            board::kLibrarySpritePaths[static_cast<std::size_t>(board::LibrarySprite::HoneyCube)]
                .path);
    }
    const board::Cell* cell = CurrentCell();
    PlayItemParticle(ParticleTemplate::HoneyTransformParticle,
                     cell != nullptr ? cell->GetFrozenPosition() : transform().Position());
    PlayItemSound(shell::AudioTag::ItemHoneyBreak);
    return false;
}

void HoneyItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemHoneyExplode);
}

void HoneyItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::HoneyExplodeParticle, transform().Position());
}

board::Item* MakeHoneyItem(const board::ItemDescription& /*description*/,
                           engine::GameObject& container) {
    return SpawnSpriteItem<HoneyItem>("HoneyItem", HoneyItem::kDropSprite, container);
}

}  // namespace items
