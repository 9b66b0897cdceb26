#pragma once
#include "persistence/tables/inventory_item_type.h"

#include <array>
#include <optional>
#include <string>

namespace items {

// What the booster bar is doing: one booster armed, one acting (Busy), or plain play.
enum class BoosterState {
    InHammer = 0,
    InAnvil = 1,
    InBoxingGlove = 2,
    InShuffle = 3,
    InPaintBrushState = 4,
    Busy = 5,
    InGamePlay = 6,
};

struct BoosterSlot {
    persistence::InventoryItemType item;
    BoosterState state;
    int unlockLevel;  // the first level reached with the slot open
};

// The bar's buttons from the left. The paint brush has no button.
inline constexpr int kBoosterSlotCount = 4;
inline constexpr std::array<BoosterSlot, kBoosterSlotCount> kBoosterSlots{{
    {persistence::InventoryItemType::Hammer, BoosterState::InHammer, 10},
    {persistence::InventoryItemType::Anvil, BoosterState::InAnvil, 17},
    {persistence::InventoryItemType::BoxingGlove, BoosterState::InBoxingGlove, 13},
    {persistence::InventoryItemType::Dice, BoosterState::InShuffle, 20},
}};

// `levelReached`: the highest level won + 1.
[[nodiscard]] bool IsSlotLocked(int slot, int levelReached);
// "+" (buy more) when none is left, else the amount.
[[nodiscard]] std::string FormatCount(int amount);
// The bar slot of a booster item (the paint brush's is 4); none for other items.
[[nodiscard]] std::optional<int> SlotOfItem(persistence::InventoryItemType item);
// The armed state of a booster item; none for other items.
[[nodiscard]] std::optional<BoosterState> StateOfItem(persistence::InventoryItemType item);

}  // namespace items
