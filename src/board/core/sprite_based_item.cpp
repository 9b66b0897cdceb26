#include "board/core/sprite_based_item.h"

namespace board {

void SpriteBasedItem::ChangeSorting(Sorting sorting) {
    if (SpriteSlot* renderer = CurrentSpriteRenderer()) renderer->SetSorting(sorting);
}

Sorting SpriteBasedItem::GetSorting() const {
    const SpriteSlot* renderer = CurrentSpriteRenderer();
    return renderer != nullptr ? renderer->GetSorting() : Sorting{};
}

}  // namespace board
