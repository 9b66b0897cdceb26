#pragma once
#include "board/core/item_capabilities.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace board {

class Cell;
class Grid;
class Item;
class SpriteSlot;

// The shadow sprite an item drops on the item below it, drawn just behind one of the item's own
// renderers.
class CanCastShadowComponent final : public engine::Component, public IShadowCaster {
public:
    engine::Handle<SpriteSlot> ShadowBehindReference;
    engine::Handle<SpriteSlot> ShadowSpriteRenderer;

    void SetShadowSorting(Sorting sorting) override;
    void CastShadow() override;
    void HideShadow() override;
};

// The item on `cell` shows its shadow when the item below takes shadows, and hides it otherwise
// (also with nothing below).
void UpdateShadow(const Item& item, const Cell& cell);
// Every item of a newly built board shows or hides its shadow.
void UpdateShadows(const Grid& grid);
// Shows the shadow of the item on `cell` only when the item below takes it.
void CastShadowIfPossible(const Cell& cell);
// The item above `cell` hides its shadow (the item of `cell` is about to go).
void HideShadowIfPossible(const Cell& cell);

}  // namespace board
