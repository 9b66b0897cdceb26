#pragma once
#include "persistence/tables/generic_db_entity.h"
#include "persistence/tables/inventory_item_entity.h"
#include "persistence/tables/inventory_item_type.h"

#include <cstdint>
#include <optional>

namespace persistence {

// Table "Cache": one row per item type the player has ever held.
class InventoryDao final : public GenericDBEntity<InventoryItemEntity> {
public:
    static InventoryDao& Instance();
    static void ResetInstance();

    InventoryDao();

    // 0 when the type has no row (nothing is written then).
    [[nodiscard]] std::int64_t GetInventoryItemCount(InventoryItemType type);
    // The stored row, or an unsaved one (no id, amount 0, synced 0).
    [[nodiscard]] InventoryItemEntity GetInventoryItemEntity(InventoryItemType type);
    // As GetInventoryItemEntity, but none when the read failed, so that no write follows a guess.
    [[nodiscard]] std::optional<InventoryItemEntity> ReadInventoryItemEntity(
        InventoryItemType type);
    [[nodiscard]] bool HasInventoryItemCount(InventoryItemType type);
    [[nodiscard]] bool AreThereUnsyncedItems();
    bool MarkInventoriesAsSynced();

    [[nodiscard]] std::string_view GetTableName() const override;
    [[nodiscard]] std::vector<DbValue> GetValues(const InventoryItemEntity& t) const override;
    [[nodiscard]] std::string_view GetCreateTableSql() const override;
    [[nodiscard]] UpdateValues CreateUpdateValue(const InventoryItemEntity& t) const override;
    [[nodiscard]] InventoryItemEntity CreateEntityFromRow(const DataRow& row) const override;
};

}  // namespace persistence
