/*
 * Moves items, slots and whole renderer trees to another sorting and later puts each one back. A
 * lift saves the current sorting in one of three lists before changing the object; RestoreAll
 * writes the saved values back through handles and empties the lists. Items and slots are saved
 * once, while renderers are saved on each lift.
 */
#include "tutorials/sorting_lifts.h"

#include "board/core/item.h"
#include "board/core/sprite_slot.h"
#include "engine/core/game_object.h"
#include "engine/render/render_component.h"

#include <algorithm>

namespace tutorials {
namespace {

// `remember` has to run before the setters, because it reads the values they overwrite. Adding an
// offset keeps the parts in order among themselves: orders 1 and 3 with offset 1000 become 1001
// and 1003.
void LiftRenderersUnder(engine::GameObject& root, int layerId, int orderOffset, auto&& remember) {
    if (auto* renderer = root.GetComponent<engine::RenderComponent>()) {
        remember(*renderer);
        renderer->SetSortingLayerId(layerId);
        renderer->SetSortingOrder(renderer->SortingOrder() + orderOffset);
    }
    for (const auto& child : root.Children())
        LiftRenderersUnder(*child, layerId, orderOffset, remember);
}

}  // namespace

bool SortingLifts::HasItem(const board::Item& item) const {
    return std::ranges::any_of(_items,
                               [&item](const ItemLift& lift) { return lift.item.Get() == &item; });
}

void SortingLifts::LiftItem(board::Item& item, board::Sorting to) {
    // Saving again on a second lift would record the lifted sorting, and RestoreAll would then
    // leave the item raised.
    if (!HasItem(item)) _items.push_back({item, item.GetSorting()});
    item.ChangeSorting(to);
}

void SortingLifts::LiftRenderers(engine::GameObject& root, int layerId, int orderOffset) {
    LiftRenderersUnder(root, layerId, orderOffset, [this](engine::RenderComponent& renderer) {
        _renderers.push_back(
            {renderer, board::Sorting(renderer.SortingLayerId(), renderer.SortingOrder())});
    });
}

void SortingLifts::LiftSlot(board::SpriteSlot& slot, board::Sorting to) {
    const bool known = std::ranges::any_of(
        _slots, [&slot](const SlotLift& lift) { return lift.slot.Get() == &slot; });
    if (!known) _slots.push_back({slot, slot.GetSorting()});
    slot.SetSorting(to);
}

void SortingLifts::RestoreAll() {
    for (const ItemLift& lift : _items) {
        if (board::Item* item = lift.item.Get()) item->ChangeSorting(lift.sorting);
    }
    // Last first: a renderer lifted twice ends with the sorting it had before either.
    for (auto it = _renderers.rbegin(); it != _renderers.rend(); ++it) {
        if (engine::RenderComponent* renderer = it->renderer.Get()) {
            renderer->SetSortingLayerId(it->sorting.LayerId);
            renderer->SetSortingOrder(it->sorting.Order);
        }
    }
    for (const SlotLift& lift : _slots) {
        if (board::SpriteSlot* slot = lift.slot.Get()) slot->SetSorting(lift.sorting);
    }
    // Emptied so that IsEmpty holds again and a second RestoreAll changes nothing.
    _items.clear();
    _renderers.clear();
    _slots.clear();
}

}  // namespace tutorials
