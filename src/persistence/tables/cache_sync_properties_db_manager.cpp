/*
 * Stores optional text by key together with a sync mark that callers pass in with each value.
 * Reads and writes by key share FindByKey where a write may follow, so that a failed read never
 * leads to an insert or an update. The mark is tested by IsKeySynced and is otherwise carried
 * along unchanged. An unset text is kept apart from an empty one on the way into the table,
 * through OptionalText.
 */
#include "persistence/tables/cache_sync_properties_db_manager.h"

#include "engine/util/lazy_instance.h"
#include "persistence/db/table_schemas.h"

namespace persistence {
namespace {
// Gives an unset text the same empty DbValue that an unset Id gets, so both GetValues and
// CreateUpdateValue write it alike.
DbValue OptionalText(const std::optional<std::string>& text) {
    return text ? DbValue(*text) : DbValue();
}
}  // namespace

std::string SimpleSyncEntity::ToString() const {
    return fmt::format("Id:{} Key:{} Val:{} Synced:{}", Id ? fmt::format("{}", *Id) : "", Key,
                       Val.value_or(""), Synced);
}

CacheSyncPropertiesDBManager& CacheSyncPropertiesDBManager::Instance() {
    return engine::LazyInstance<CacheSyncPropertiesDBManager>::Get();
}

void CacheSyncPropertiesDBManager::ResetInstance() {
    engine::LazyInstance<CacheSyncPropertiesDBManager>::Reset();
}

CacheSyncPropertiesDBManager::CacheSyncPropertiesDBManager()
    : GenericDBEntity("CacheSyncPropertiesDBManager") {
    CreateTable();
}

bool CacheSyncPropertiesDBManager::IsKeySynced(std::string_view key) {
    // The query looks for the unsynced row, so finding nothing means synced: a row marked 0 gives
    // false, while a row marked 1 or no row gives true. A failed read gives true as well.
    const auto table = ExecuteSimpleQuery(
        fmt::format("select synced from {} where pkey=? and synced=0", GetTableName()),
        Params(std::string(key)));
    return !table || table->Rows.empty();
}

std::optional<std::string> CacheSyncPropertiesDBManager::FindValueByKey(std::string_view key) {
    const auto table =
        ExecuteSimpleQuery(fmt::format("select pvalue from {} where pkey=?", GetTableName()),
                           Params(std::string(key)));
    if (!table || table->Rows.empty()) return std::nullopt;
    return table->Rows.front().Text("pvalue");
}

std::optional<std::string> CacheSyncPropertiesDBManager::FindValueByKey(
    std::string_view key, std::string_view defaultValue, std::int32_t synced) {
    const auto stored = FindByKey(key);
    // An existing row wins even when its text is unset: the caller then gets none, not the
    // default, and the stored mark stays as it is.
    if (stored.row) return stored.row->Val;
    SimpleSyncEntity row;
    row.Key = key;
    row.Val = std::string(defaultValue);
    row.Synced = synced;
    // The result of the insert is not checked, so the default comes back whether or not it was
    // stored.
    if (stored.ok) CreateEntity(row);
    return row.Val;
}

bool CacheSyncPropertiesDBManager::UpdateOrCreateValueByKey(std::string_view key,
                                                            std::string_view value,
                                                            std::int32_t synced) {
    auto stored = FindByKey(key);
    if (!stored.ok) return false;
    if (stored.row) {
        stored.row->Val = std::string(value);
        // The mark is replaced along with the text, even when the text is the same as before; a
        // caller that passes 0 makes a synced key unsynced again.
        stored.row->Synced = synced;
        return UpdateEntity(*stored.row);
    }
    SimpleSyncEntity row;
    row.Key = key;
    row.Val = std::string(value);
    row.Synced = synced;
    return CreateEntity(row);
}

void CacheSyncPropertiesDBManager::DeleteByKey(std::string_view key) {
    (void)ExecuteSimpleQuery(fmt::format("delete from {} where pkey=?", GetTableName()),
                             Params(std::string(key)));
}

void CacheSyncPropertiesDBManager::RemoveKey(std::string_view key) {
    ExecuteUpdate(fmt::format("delete from {} where pkey=?", GetTableName()),
                  Params(std::string(key)));
}

Lookup<SimpleSyncEntity> CacheSyncPropertiesDBManager::FindByKey(std::string_view key) {
    return LookupFromSql(fmt::format("select * from {} where pkey=?", GetTableName()),
                         Params(std::string(key)));
}

std::string_view CacheSyncPropertiesDBManager::GetTableName() const {
    return schema::kCacheSyncPropertiesTable;
}

std::vector<DbValue> CacheSyncPropertiesDBManager::GetValues(const SimpleSyncEntity& t) const {
    return {t.Id ? DbValue(*t.Id) : DbValue(), t.Key, OptionalText(t.Val), t.Synced};
}

std::string_view CacheSyncPropertiesDBManager::GetCreateTableSql() const {
    return schema::kCreateCacheSyncProperties;
}

CacheSyncPropertiesDBManager::UpdateValues CacheSyncPropertiesDBManager::CreateUpdateValue(
    const SimpleSyncEntity& t) const {
    // UpdateEntity turns these pairs into "pkey=?,pvalue=?,synced=?" and binds the Id last, for
    // its WHERE. The names must therefore be the table's column names, while their order is free.
    return {{"pkey", t.Key}, {"pvalue", OptionalText(t.Val)}, {"synced", t.Synced}};
}

SimpleSyncEntity CacheSyncPropertiesDBManager::CreateEntityFromRow(const DataRow& row) const {
    SimpleSyncEntity entity;
    entity.Id = row.Int("id");
    entity.Key = row.Text("pkey").value_or("");
    // No fallback here, unlike the other columns, because the entity can hold an unset text.
    entity.Val = row.Text("pvalue");
    entity.Synced = row.Int("synced").value_or(0);
    return entity;
}

}  // namespace persistence
