/*
 * Forwards sorting and position to the sprite slot behind a handle, looked up again on each call;
 * with no live slot a sorting change is dropped, not kept for a slot set later.
 */
#include "board/core/sprite_based_item.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace board {

void SpriteBasedItem::ChangeSorting(Sorting sorting) {
    if (SpriteSlot* renderer = CurrentSpriteRenderer()) renderer->SetSorting(sorting);
}

Sorting SpriteBasedItem::GetSorting() const {
    const SpriteSlot* renderer = CurrentSpriteRenderer();
    return renderer != nullptr ? renderer->GetSorting() : Sorting{};
}

engine::Vec3 SpriteBasedItem::SpritePosition() const {
    const SpriteSlot* renderer = CurrentSpriteRenderer();
    return renderer != nullptr ? renderer->transform().Position() : transform().Position();
}

}  // namespace board
