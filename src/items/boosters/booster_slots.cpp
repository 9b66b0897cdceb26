/*
 * Answers lookups on the fixed table of bar slots: lock state, count text, and the slot and armed
 * state of an item.
 */
#include "items/boosters/booster_slots.h"

#include "shell/util/int_extensions.h"

namespace items {

bool IsSlotLocked(int slot, int levelReached) {
    // A slot outside the table, the paint brush's 4 included, is never locked. Slot 1 opens at 17,
    // so 16 is locked and 17 is not.
    if (slot < 0 || slot >= kBoosterSlotCount) return false;
    return levelReached < kBoosterSlots[static_cast<std::size_t>(slot)].unlockLevel;
}

std::string FormatCount(int amount) {
    return amount <= 0 ? std::string("+") : shell::IntExtensions::FormatInt(amount);
}

std::optional<int> SlotOfItem(persistence::InventoryItemType item) {
    if (item == persistence::InventoryItemType::PaintBrush) return kBoosterSlotCount;
    for (int i = 0; i < kBoosterSlotCount; ++i) {
        if (kBoosterSlots[static_cast<std::size_t>(i)].item == item) return i;
    }
    return std::nullopt;
}

std::optional<BoosterState> StateOfItem(persistence::InventoryItemType item) {
    // This must come before the table lookup: SlotOfItem gives the brush 4, one past the table's
    // last index.
    if (item == persistence::InventoryItemType::PaintBrush) return BoosterState::InPaintBrushState;
    const std::optional<int> slot = SlotOfItem(item);
    if (!slot) return std::nullopt;
    return kBoosterSlots[static_cast<std::size_t>(*slot)].state;
}

}  // namespace items
