/*
 * Holds one inner item by handle, shrunk and without its shadow, until the frame breaks or is
 * removed. SetInnerItem saves the item's scale, and ExtractSubItem restores it and hands the item
 * over. Both ways out empty the handle, so the item is either released or removed with the frame,
 * not both.
 */
#include "items/obstacles/frame_item.h"

#include "board/core/item_capabilities.h"
#include "board/core/item_description.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {

void FrameItem::SetInnerItem(board::Item& inner) {
    _innerItem = inner;
    engine::GameObject& root = inner.RelativeContainer();
    const engine::Vec3 scale = root.transform().LocalScale();
    // Saved before shrinking, because extraction puts back this exact value instead of dividing by
    // 0.9.
    _innerItemOriginalScale = scale;
    root.transform().SetLocalScale(scale * kInnerScale);
    if (board::IShadowCaster* shadow = inner.GetShadowCaster()) shadow->HideShadow();
}

board::Item* FrameItem::ExtractSubItem() {
    board::Item* inner = _innerItem.Get();
    // Emptied before the item is returned, so a later OnBeforeRemove of the frame does not reach
    // an item that now lives on its own.
    _innerItem = {};
    const std::optional<engine::Vec3> scale = std::exchange(_innerItemOriginalScale, std::nullopt);
    if (inner == nullptr) return nullptr;
    if (scale) inner->RelativeContainer().transform().SetLocalScale(*scale);
    inner->SetMasterItemExplode(engine::Time::FrameCount());
    return inner;
}

void FrameItem::OnBeforeRemove() {
    // An item still inside goes with the frame's object: it leaves the counts with it.
    if (board::Item* inner = std::exchange(_innerItem, {}).Get()) inner->OnBeforeRemove();
    SpriteBasedItem::OnBeforeRemove();
}

void FrameItem::ChangeSorting(board::Sorting sorting) {
    // The inner item keeps the plain order and the frame goes 20 above it. At order 100 the frame
    // gets 120, while a diamond inside reaches at most 114, for its doors in column 0.
    if (board::Item* inner = _innerItem.Get()) inner->ChangeSorting(sorting);
    SpriteBasedItem::ChangeSorting({sorting.LayerId, sorting.Order + kSpriteOrderOffset});
}

void FrameItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::ItemFrame);
}

void FrameItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::FrameItemExploded, transform().Position());
}

board::Item* MakeFrameItem(const board::ItemDescription& /*description*/,
                           engine::GameObject& container) {
    return SpawnSpriteItem<FrameItem>("FrameItem", kFrameSprite, container);
}

}  // namespace items
