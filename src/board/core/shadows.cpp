/*
 * Decides when the item on a cell drops a shadow onto the item directly below, and switches that
 * shadow's sprite on or off. The free functions look at the cells involved and then call the
 * item's shadow caster, while the component's methods act on the sprite itself. UpdateShadow
 * settles both outcomes; CastShadowIfPossible can only turn a shadow on, and HideShadowIfPossible
 * can only turn one off.
 */
#include "board/core/shadows.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/sprite_slot.h"

namespace board {
namespace {

const Item* ItemBelow(const Cell& cell) {
    const Cell* below = cell.JustBelowCell();
    return below != nullptr && below->HasItem() ? below->CurrentItem() : nullptr;
}

}  // namespace

void CanCastShadowComponent::SetShadowSorting(Sorting sorting) {
    if (SpriteSlot* shadow = ShadowSpriteRenderer.Get()) shadow->SetSorting(sorting);
}

void CanCastShadowComponent::CastShadow() {
    SpriteSlot* shadow = ShadowSpriteRenderer.Get();
    if (shadow == nullptr) return;
    if (const SpriteSlot* reference = ShadowBehindReference.Get()) {
        const Sorting behind = reference->GetSorting();
        // The order is read from the reference on each cast, so the shadow follows an item whose
        // depth has changed: a reference at order 40 puts it at 39 in the same layer.
        shadow->SetSorting({behind.LayerId, behind.Order - 1});
    }
    shadow->SetEnabled(true);
}

void CanCastShadowComponent::HideShadow() {
    if (SpriteSlot* shadow = ShadowSpriteRenderer.Get()) shadow->SetEnabled(false);
}

void UpdateShadow(const Item& item, const Cell& cell) {
    IShadowCaster* shadow = item.GetShadowCaster();
    if (shadow == nullptr) return;
    const Item* below = ItemBelow(cell);
    if (below != nullptr && below->CanShadowDrop()) {
        shadow->CastShadow();
    } else {
        shadow->HideShadow();
    }
}

void UpdateShadows(const Grid& grid) {
    for (const Cell* cell : grid.WalkOnAll()) {
        if (cell != nullptr && cell->HasItem()) UpdateShadow(*cell->CurrentItem(), *cell);
    }
}

void CastShadowIfPossible(const Cell& cell) {
    if (!cell.HasItem()) return;
    IShadowCaster* shadow = cell.CurrentItem()->GetShadowCaster();
    const Item* below = ItemBelow(cell);
    if (shadow != nullptr && below != nullptr && below->CanShadowDrop()) shadow->CastShadow();
}

void HideShadowIfPossible(const Cell& cell) {
    const Cell* above = cell.JustAboveCell();
    if (above == nullptr || !above->HasItem()) return;
    if (IShadowCaster* shadow = above->CurrentItem()->GetShadowCaster()) shadow->HideShadow();
}

}  // namespace board
