#include "persistence/tables/inventory_item_entity.h"

namespace persistence::inventory_columns {

std::vector<DbValue> Values(const InventoryItemEntity& t) {
    return {t.Id ? DbValue(*t.Id) : DbValue(), t.ItemId, t.Amount, t.Synced};
}

GenericDBEntity<InventoryItemEntity>::UpdateValues UpdateValues(const InventoryItemEntity& t) {
    return {{"itemId", t.ItemId}, {"amount", t.Amount}, {"synced", t.Synced}};
}

InventoryItemEntity FromRow(const DataRow& row) {
    return InventoryItemEntity(row.Int("id"), row.Int("itemId").value_or(0),
                               row.Int("amount").value_or(0), row.Int("synced").value_or(0));
}

}  // namespace persistence::inventory_columns
