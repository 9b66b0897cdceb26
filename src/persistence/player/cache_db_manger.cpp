/*
 * Holds a queue of item grants in its own table and moves them into the player's stock and lives.
 * ConsumeAll reads the rows, hands each one to LifeStatusHelper or InventoryHelper, then empties
 * the table, all inside one transaction so that the grants and their removal stand or fall
 * together. The overrides at the end give the generic base the table's name, its SQL and the row
 * mapping shared with the other inventory rows.
 */
#include "persistence/player/cache_db_manger.h"

#include "engine/util/lazy_instance.h"
#include "persistence/db/scoped_transaction.h"
#include "persistence/db/table_schemas.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/life_status_helper.h"

namespace persistence {

CacheDBManger& CacheDBManger::Instance() {
    return engine::LazyInstance<CacheDBManger>::Get();
}

void CacheDBManger::ResetInstance() {
    engine::LazyInstance<CacheDBManger>::Reset();
}

CacheDBManger::CacheDBManger() : GenericDBEntity("CacheDBManger") {
    CreateTable();
}

bool CacheDBManger::AreThereItemsToConsume() {
    // One row is enough for the answer; a query without a result counts as nothing to consume.
    const auto table = ExecuteSimpleQuery(fmt::format("select * from {} limit 1", GetTableName()));
    return table && !table->Rows.empty();
}

std::vector<InventoryItemEntity> CacheDBManger::GetItemsToConsume() {
    // A read without a result turns into an empty list, so the list alone cannot tell a failed
    // read from an empty queue.
    return CreateEntitiesFromManyRows(fmt::format("select * from {} ", GetTableName()))
        .value_or(std::vector<InventoryItemEntity>{});
}

void CacheDBManger::ConsumeAll() {
    DatabaseManager& database = DatabaseManager::Instance();
    // The helpers' results are not checked in the loop; whether this counter has moved by the end
    // decides success.
    const int failuresBefore = database.FailedStatements();
    ScopedTransaction transaction(database);
    for (const InventoryItemEntity& item : GetItemsToConsume()) {
        if (item.ItemId == static_cast<std::int32_t>(InventoryItemType::Life)) {
            LifeStatusHelper::Instance().Refill();
        } else {
            InventoryHelper::Instance().AddItemAmount(static_cast<InventoryItemType>(item.ItemId),
                                                      item.Amount);
        }
    }
    ExecuteUpdate(fmt::format("delete from {}", GetTableName()));
    // After a counted failure Commit is not even tried, and the code below undoes the step.
    if (database.FailedStatements() == failuresBefore && transaction.Commit()) return;
    if (transaction.IsActive()) {
        engine::LogError("CacheDBManger: applying the queued grants failed; they stay queued");
        transaction.Rollback();
    }
    // The cached counts may hold grants that were just rolled back.
    InventoryHelper::Instance().ReloadCachedCoin();
    // Both reloads must follow the rollback, or they would read the very grants being undone.
    LifeStatusHelper::Instance().ReInit();
}

void CacheDBManger::Consume(const InventoryItemEntity& entity) {
    DeleteEntity(entity);
}

void CacheDBManger::AddConsumableItem(InventoryItemType itemType, std::int32_t amount) {
    InventoryItemEntity entity(std::nullopt, static_cast<std::int32_t>(itemType), amount, 1);
    CreateEntity(entity);
}

std::string_view CacheDBManger::GetTableName() const {
    return schema::kCacheDBMangerTable;
}

std::vector<DbValue> CacheDBManger::GetValues(const InventoryItemEntity& t) const {
    return inventory_columns::Values(t);
}

std::string_view CacheDBManger::GetCreateTableSql() const {
    return schema::kCreateCacheDBManger;
}

CacheDBManger::UpdateValues CacheDBManger::CreateUpdateValue(const InventoryItemEntity& t) const {
    return inventory_columns::UpdateValues(t);
}

InventoryItemEntity CacheDBManger::CreateEntityFromRow(const DataRow& row) const {
    return inventory_columns::FromRow(row, GetTableName());
}

}  // namespace persistence
