#pragma once
#include "board/core/item.h"
#include "board/core/sprite_slot.h"
#include "engine/core/object.h"

namespace board {

// An item shown by one sprite; its sorting is that sprite's.
class SpriteBasedItem : public Item {
public:
    void ChangeSorting(Sorting sorting) override;
    [[nodiscard]] Sorting GetSorting() const override;

    // The sprite that shows the item (set by its template); none reads as the default sorting.
    [[nodiscard]] SpriteSlot* CurrentSpriteRenderer() const { return _currentSpriteRenderer.Get(); }
    void SetCurrentSpriteRenderer(SpriteSlot& renderer) { _currentSpriteRenderer = renderer; }
    // Where the sprite stands now (it shakes and squashes apart from the item); without one, the
    // item's own position.
    [[nodiscard]] engine::Vec3 SpritePosition() const;

private:
    engine::Handle<SpriteSlot> _currentSpriteRenderer;
};

}  // namespace board
