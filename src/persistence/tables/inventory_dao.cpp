/*
 * Reads and marks the player's stock, one row per item type, looked up by itemId and not by the
 * primary key. Rows become entities through the shared inventory_columns mapping, which also holds
 * amounts to their range, so a count read here can differ from the raw column. Changes to amounts
 * go through the inherited create and update methods.
 */
#include "persistence/tables/inventory_dao.h"

#include "engine/util/lazy_instance.h"
#include "persistence/db/table_schemas.h"

namespace persistence {

InventoryDao& InventoryDao::Instance() {
    return engine::LazyInstance<InventoryDao>::Get();
}

void InventoryDao::ResetInstance() {
    engine::LazyInstance<InventoryDao>::Reset();
}

// The base keeps a view of this name, not a copy, so the text must outlive the object, as a
// literal does.
InventoryDao::InventoryDao() : GenericDBEntity("InventoryDao") {
    CreateTable();
}

std::int64_t InventoryDao::GetInventoryItemCount(InventoryItemType type) {
    const auto table =
        ExecuteSimpleQuery(fmt::format("select * from {} where itemId=?", GetTableName()),
                           Params(static_cast<std::int32_t>(type)));
    if (!table || table->Rows.empty()) return 0;
    return CreateEntityFromRow(table->Rows.front()).Amount;
}

InventoryItemEntity InventoryDao::GetInventoryItemEntity(InventoryItemType type) {
    return ReadInventoryItemEntity(type).value_or(
        InventoryItemEntity(std::nullopt, static_cast<std::int32_t>(type), 0, 0));
}

std::optional<InventoryItemEntity> InventoryDao::ReadInventoryItemEntity(InventoryItemType type) {
    const auto itemId = static_cast<std::int32_t>(type);
    const auto stored = LookupFromSql(
        fmt::format("select * from {} where itemId=?", GetTableName()), Params(itemId));
    if (!stored.ok) return std::nullopt;
    // For Hammer without a row this gives itemId 2, amount 0 and no Id; the unset Id makes
    // CreateOrUpdate insert it.
    return stored.row.value_or(InventoryItemEntity(std::nullopt, itemId, 0, 0));
}

bool InventoryDao::HasInventoryItemCount(InventoryItemType type) {
    const auto table =
        ExecuteSimpleQuery(fmt::format("select * from {} where itemId=?", GetTableName()),
                           Params(static_cast<std::int32_t>(type)));
    return table && !table->Rows.empty();
}

bool InventoryDao::AreThereUnsyncedItems() {
    const auto table = ExecuteSimpleQuery(
        fmt::format("select * from {} where synced = 0 limit 1", GetTableName()));
    return table && !table->Rows.empty();
}

bool InventoryDao::MarkInventoriesAsSynced() {
    // True means the statement ran, even when no row was waiting with synced 0.
    return ExecuteUpdate(fmt::format("Update {} set synced = 1 where synced=0;", GetTableName()));
}

std::string_view InventoryDao::GetTableName() const {
    return schema::kCacheTable;
}

std::vector<DbValue> InventoryDao::GetValues(const InventoryItemEntity& t) const {
    return inventory_columns::Values(t);
}

std::string_view InventoryDao::GetCreateTableSql() const {
    return schema::kCreateCache;
}

InventoryDao::UpdateValues InventoryDao::CreateUpdateValue(const InventoryItemEntity& t) const {
    return inventory_columns::UpdateValues(t);
}

InventoryItemEntity InventoryDao::CreateEntityFromRow(const DataRow& row) const {
    return inventory_columns::FromRow(row, GetTableName());
}

}  // namespace persistence
