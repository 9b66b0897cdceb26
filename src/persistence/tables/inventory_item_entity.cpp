/*
 * Maps inventory rows to and from column values for the tables of this shape, and picks the range
 * an amount is held to from the item id in the same row.
 */
#include "persistence/tables/inventory_item_entity.h"

#include "persistence/tables/inventory_item_type.h"
#include "persistence/tables/stored_range.h"

namespace persistence::inventory_columns {

std::vector<DbValue> Values(const InventoryItemEntity& t) {
    return {t.Id ? DbValue(*t.Id) : DbValue(), t.ItemId, t.Amount, t.Synced};
}

GenericDBEntity<InventoryItemEntity>::UpdateValues UpdateValues(const InventoryItemEntity& t) {
    return {{"itemId", t.ItemId}, {"amount", t.Amount}, {"synced", t.Synced}};
}

StoredRange AmountRange(std::int32_t itemId) {
    if (itemId == static_cast<std::int32_t>(InventoryItemType::Coins)) {
        return {.max = kMaxStoredCoins};
    }
    if (itemId == static_cast<std::int32_t>(InventoryItemType::Life)) {
        return {.max = kMaxStoredLives};
    }
    return {};
}

InventoryItemEntity FromRow(const DataRow& row, std::string_view table) {
    // Read first, because the range of the amount depends on it. A Life row (itemId 12) with
    // amount 9 comes out as 5; a row without an itemId counts as 0 and gets the default range.
    const std::int32_t itemId = row.Int("itemId").value_or(0);
    return InventoryItemEntity(row.Int("id"), itemId,
                               ReadInRange(row, table, "amount", AmountRange(itemId)),
                               row.Int("synced").value_or(0));
}

}  // namespace persistence::inventory_columns
