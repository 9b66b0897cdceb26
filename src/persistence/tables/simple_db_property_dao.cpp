/*
 * Stores text values by key in one table on top of the generic entity base. The overrides at the
 * end describe the table to that base: its name, its creation statement, and the mapping between a
 * row and an entity in both directions. The key methods use FindByKey or send their own statement.
 * The table name is formatted into the SQL, while keys and values go in as bound parameters. Both
 * writing paths read first and insert only after a successful read found no row.
 */
#include "persistence/tables/simple_db_property_dao.h"

#include "engine/util/lazy_instance.h"
#include "persistence/db/table_schemas.h"

namespace persistence {
namespace {
// Keeps "no value" apart from an empty string: an unset optional becomes a default DbValue, a set
// one is stored even if its text is "".
DbValue OptionalText(const std::optional<std::string>& text) {
    return text ? DbValue(*text) : DbValue();
}
}  // namespace

std::string SimpleDbProperty::ToString() const {
    return fmt::format("[SimpleProperty: Id={}, Key={}, Value={}]",
                       Id ? fmt::format("{}", *Id) : "", Key, Value.value_or(""));
}

SimpleDbPropertyDao& SimpleDbPropertyDao::Instance() {
    return engine::LazyInstance<SimpleDbPropertyDao>::Get();
}

void SimpleDbPropertyDao::ResetInstance() {
    engine::LazyInstance<SimpleDbPropertyDao>::Reset();
}

SimpleDbPropertyDao::SimpleDbPropertyDao() : GenericDBEntity("SimpleDbPropertyDao") {
    // Called from this body rather than the base constructor, because virtual calls reach this
    // class's overrides only once the base part is complete.
    CreateTable();
}

std::optional<std::string> SimpleDbPropertyDao::FindValueByKey(std::string_view key) {
    const auto table =
        ExecuteSimpleQuery(fmt::format("select pvalue from {} where pkey=?", GetTableName()),
                           Params(std::string(key)));
    if (!table || table->Rows.empty()) return std::nullopt;
    return table->Rows.front().Text("pvalue");
}

std::optional<std::string> SimpleDbPropertyDao::FindValueByKey(std::string_view key,
                                                               std::string_view defaultValue) {
    const auto stored = FindByKey(key);
    // An existing row wins even if its value is NULL: the caller then gets nullopt, not
    // `defaultValue`.
    if (stored.row) return stored.row->Value;
    SimpleDbProperty row;
    row.Key = key;
    row.Value = std::string(defaultValue);
    // After a failed read the key may well exist, so inserting here could give it a second row.
    if (stored.ok) CreateEntity(row);
    return row.Value;
}

bool SimpleDbPropertyDao::UpdateOrCreateValueByKey(std::string_view key, std::string_view value) {
    auto stored = FindByKey(key);
    // A failed lookup must not be taken for a missing key, or the code below would insert a
    // duplicate.
    if (!stored.ok) return false;
    if (stored.row) {
        // Changing the row that was read keeps its Id, which a freshly built entity would lack.
        stored.row->Value = std::string(value);
        return UpdateEntity(*stored.row);
    }
    SimpleDbProperty row;
    row.Key = key;
    row.Value = std::string(value);
    return CreateEntity(row);
}

void SimpleDbPropertyDao::DeleteByKey(std::string_view key) {
    (void)ExecuteSimpleQuery(fmt::format("delete from {} where pkey=?", GetTableName()),
                             Params(std::string(key)));
}

void SimpleDbPropertyDao::RemoveKey(std::string_view key) {
    ExecuteUpdate(fmt::format("delete from {} where pkey=?", GetTableName()),
                  Params(std::string(key)));
}

Lookup<SimpleDbProperty> SimpleDbPropertyDao::FindByKey(std::string_view key) {
    return LookupFromSql(fmt::format("select * from {} where pkey=?", GetTableName()),
                         Params(std::string(key)));
}

std::string_view SimpleDbPropertyDao::GetTableName() const {
    return schema::kSimplePropertiesTable;
}

// The first value is NULL for an entity without an Id, such as the new rows built above, which set
// just Key and Value.
std::vector<DbValue> SimpleDbPropertyDao::GetValues(const SimpleDbProperty& t) const {
    return {t.Id ? DbValue(*t.Id) : DbValue(), t.Key, OptionalText(t.Value)};
}

std::string_view SimpleDbPropertyDao::GetCreateTableSql() const {
    return schema::kCreateSimpleProperties;
}

SimpleDbPropertyDao::UpdateValues SimpleDbPropertyDao::CreateUpdateValue(
    const SimpleDbProperty& t) const {
    return {{"pkey", t.Key}, {"pvalue", OptionalText(t.Value)}};
}

SimpleDbProperty SimpleDbPropertyDao::CreateEntityFromRow(const DataRow& row) const {
    SimpleDbProperty entity;
    entity.Id = row.Int("id");
    // A NULL key reads as "", whereas a NULL value stays nullopt on the next line.
    entity.Key = row.Text("pkey").value_or("");
    entity.Value = row.Text("pvalue");
    return entity;
}

}  // namespace persistence
