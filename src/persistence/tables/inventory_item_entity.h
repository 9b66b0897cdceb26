#pragma once
#include "persistence/db/data_table.h"
#include "persistence/tables/entity.h"
#include "persistence/tables/generic_db_entity.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace persistence {

// One row of "Cache" (the inventory) or of "CacheDBManger" (the grant queue): an item id and its
// amount, with a sync mark. Coins take all 64 bits of the column.
struct InventoryItemEntity final : Entity {
    std::int64_t Amount = 0;
    std::int32_t ItemId = 0;
    std::int32_t Synced = 0;

    InventoryItemEntity() = default;
    InventoryItemEntity(std::optional<std::int32_t> id, std::int32_t itemId, std::int64_t amount,
                        std::int32_t synced)
        : Entity{id}, Amount(amount), ItemId(itemId), Synced(synced) {}
};

// The column mapping both inventory-shaped tables share.
namespace inventory_columns {
[[nodiscard]] std::vector<DbValue> Values(const InventoryItemEntity& t);
[[nodiscard]] GenericDBEntity<InventoryItemEntity>::UpdateValues UpdateValues(
    const InventoryItemEntity& t);
// The amount held to its item's range (coins: 0 to the 64-bit end; lives: 0 to 5; anything
// else: 0 to the 32-bit end); `table` names the row in the log line of a value outside it.
[[nodiscard]] InventoryItemEntity FromRow(const DataRow& row, std::string_view table);
}  // namespace inventory_columns

}  // namespace persistence
