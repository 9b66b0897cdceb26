/*
 * Keeps one int per text key in a table, with reads that fall back to a default and writes that
 * update the key's row or insert one. Where a write may follow a read, the read goes through
 * FindByKey, whose ok flag tells a failed read from a missing key. The base class runs the SQL and
 * calls the mapping overrides here for the table name, the bound values and the step from row to
 * entity.
 */
#include "persistence/tables/cache_operation_once_db_manager.h"

#include "engine/util/lazy_instance.h"
#include "persistence/db/table_schemas.h"

namespace persistence {

std::string OnceEntity::ToString() const {
    return fmt::format("[SimpleProperty: Id={}, Key={}, Value={}]",
                       Id ? fmt::format("{}", *Id) : "", Key, Value);
}

CacheOperationOnceDBManager& CacheOperationOnceDBManager::Instance() {
    return engine::LazyInstance<CacheOperationOnceDBManager>::Get();
}

void CacheOperationOnceDBManager::ResetInstance() {
    engine::LazyInstance<CacheOperationOnceDBManager>::Reset();
}

CacheOperationOnceDBManager::CacheOperationOnceDBManager()
    : GenericDBEntity("CacheOperationOnceDBManager") {
    // Called here and not in the base constructor, because it needs the virtual GetCreateTableSql,
    // which resolves to this class only once the base part is built.
    CreateTable();
}

std::int32_t CacheOperationOnceDBManager::FindValueByKey(std::string_view key) {
    const auto table =
        ExecuteSimpleQuery(fmt::format("select pvalue from {} where pkey=?", GetTableName()),
                           Params(std::string(key)));
    if (!table || table->Rows.empty()) return 0;
    return table->Rows.front().Int("pvalue").value_or(0);
}

std::int32_t CacheOperationOnceDBManager::FindValueByKey(std::string_view key,
                                                         std::int32_t defaultValue) {
    const auto stored = FindByKey(key);
    if (stored.row) return stored.row->Value;
    OnceEntity row;
    row.Key = key;
    row.Value = defaultValue;
    // A failed read skips the insert, since the key may already have a row. With "a" absent, a
    // call with 5 stores and returns 5, and a later call with 9 still returns 5.
    if (stored.ok) CreateEntity(row);
    return defaultValue;
}

bool CacheOperationOnceDBManager::UpdateOrCreateValueByKey(std::string_view key,
                                                           std::int32_t value) {
    auto stored = FindByKey(key);
    if (!stored.ok) return false;
    if (stored.row) {
        // The row read back carries its Id, which UpdateEntity needs for its WHERE; the result is
        // false when that row has gone in the meantime.
        stored.row->Value = value;
        return UpdateEntity(*stored.row);
    }
    OnceEntity row;
    row.Key = key;
    row.Value = value;
    return CreateEntity(row);
}

void CacheOperationOnceDBManager::DeleteByKey(std::string_view key) {
    (void)ExecuteSimpleQuery(fmt::format("delete from {} where pkey=?", GetTableName()),
                             Params(std::string(key)));
}

void CacheOperationOnceDBManager::RemoveAllStartingWith(std::string_view prefix) {
    (void)ExecuteSimpleQuery(fmt::format("delete from {} where pkey like ?", GetTableName()),
                             Params(std::string(prefix) + "%"));
}

Lookup<OnceEntity> CacheOperationOnceDBManager::FindByKey(std::string_view key) {
    return LookupFromSql(fmt::format("select * from {} where pkey=?", GetTableName()),
                         Params(std::string(key)));
}

std::string_view CacheOperationOnceDBManager::GetTableName() const {
    return schema::kOnceOperationsTable;
}

std::vector<DbValue> CacheOperationOnceDBManager::GetValues(const OnceEntity& t) const {
    // The insert names no columns, so this order must match the table's.
    return {t.Id ? DbValue(*t.Id) : DbValue(), t.Key, t.Value};
}

std::string_view CacheOperationOnceDBManager::GetCreateTableSql() const {
    return schema::kCreateOnceOperations;
}

CacheOperationOnceDBManager::UpdateValues CacheOperationOnceDBManager::CreateUpdateValue(
    const OnceEntity& t) const {
    return {{"pkey", t.Key}, {"pvalue", t.Value}};
}

OnceEntity CacheOperationOnceDBManager::CreateEntityFromRow(const DataRow& row) const {
    OnceEntity entity;
    entity.Id = row.Int("id");
    entity.Key = row.Text("pkey").value_or("");
    entity.Value = row.Int("pvalue").value_or(0);
    return entity;
}

}  // namespace persistence
