#pragma once
#include "persistence/tables/generic_db_entity.h"
#include "persistence/tables/inventory_item_entity.h"
#include "persistence/tables/inventory_item_type.h"

#include <cstdint>
#include <vector>

namespace persistence {

// Table "CacheDBManger": grants waiting to be applied at start-up (same rows as "Cache").
// Nothing in the game queues grants; a packed or older database may hold some.
class CacheDBManger final : public GenericDBEntity<InventoryItemEntity> {
public:
    static CacheDBManger& Instance();
    static void ResetInstance();

    CacheDBManger();

    [[nodiscard]] bool AreThereItemsToConsume();
    [[nodiscard]] std::vector<InventoryItemEntity> GetItemsToConsume();
    // Applies every queued grant in table order (a queued life refills all five) and empties the
    // queue, all in one transaction: a run killed part-way applies nothing, so no grant is ever
    // applied twice. A failed statement rolls the whole step back.
    void ConsumeAll();
    void Consume(const InventoryItemEntity& entity);
    void AddConsumableItem(InventoryItemType itemType, std::int32_t amount);

    [[nodiscard]] std::string_view GetTableName() const override;
    [[nodiscard]] std::vector<DbValue> GetValues(const InventoryItemEntity& t) const override;
    [[nodiscard]] std::string_view GetCreateTableSql() const override;
    [[nodiscard]] UpdateValues CreateUpdateValue(const InventoryItemEntity& t) const override;
    [[nodiscard]] InventoryItemEntity CreateEntityFromRow(const DataRow& row) const override;
};

}  // namespace persistence
