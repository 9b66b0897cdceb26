#pragma once
#include "engine/util/log.h"
#include "persistence/db/data_table.h"
#include "persistence/db/database_manager.h"
#include "persistence/db/sqlite_exception.h"
#include "persistence/tables/entity.h"
#include "persistence/tables/lookup.h"
#include "persistence/tables/sql_literal.h"

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace persistence {

// Data access for one table whose rows are T. A table class supplies its name, CREATE text and the
// mapping between T and columns, and calls CreateTable() from its constructor. Every value is
// bound as a statement parameter. This is the boundary of SqliteException: a failing statement is
// logged once and reads as "no table" (lookups none, counts 0, ids unset). Writes return whether
// the row was stored, and none follows a read that failed.
template <class T>
requires std::derived_from<T, Entity>
class GenericDBEntity {
public:
    using UpdateValues = std::vector<std::pair<std::string_view, DbValue>>;

    virtual ~GenericDBEntity() = default;
    GenericDBEntity(const GenericDBEntity&) = delete;
    GenericDBEntity& operator=(const GenericDBEntity&) = delete;

    // Inserts t (an unset Id lets SQLite pick the next one) and stores the row's id in t. True when
    // the row was stored.
    virtual bool CreateEntity(T& t) {
        const auto values = GetValues(t);
        if (!ExecuteUpdate(CreateInsertStatement(t), values)) return false;
        // The connection's last rowid, not a read of sqlite_sequence by a double-quoted table
        // name, which a library built without double-quoted string literals refuses.
        t.Id = static_cast<std::int32_t>(DatabaseManager::Instance().LastInsertRowId());
        return true;
    }

    // Updates the row of t's Id when it still exists; otherwise inserts t as a new row. Nothing is
    // written when the row cannot be looked up.
    virtual bool CreateOrUpdate(T& t) {
        if (t.Id) {
            const Lookup<T> stored = LookupByPrimaryKey(*t.Id);
            if (!stored.ok) return false;
            if (stored.row) return UpdateEntity(t);
        }
        t.Id.reset();
        return CreateEntity(t);
    }

    // True when every row was stored.
    virtual bool CreateManyEntities(std::span<const T> entities) {
        bool stored = true;
        for (const T& t : entities)
            stored = ExecuteUpdate(CreateInsertStatement(t), GetValues(t)) && stored;
        return stored;
    }

    [[nodiscard]] virtual std::optional<T> FindByPrimaryKey(std::int32_t id) {
        return LookupByPrimaryKey(id).row;
    }

    // True when the row of t's Id was there and now holds t.
    virtual bool UpdateEntity(const T& t) {
        if (!t.Id) {
            engine::LogError(_daoName, ": cannot update a row that was never stored");
            return false;
        }
        std::string assignments;
        std::vector<DbValue> values;
        for (auto& [column, value] : CreateUpdateValue(t)) {
            if (!assignments.empty()) assignments += ',';
            assignments += fmt::format("{}=?", column);
            values.push_back(std::move(value));
        }
        values.emplace_back(*t.Id);
        return ExecuteUpdate(fmt::format("UPDATE {}\n\t\t\t\tSET {}\n\t\t\t\t\tWHERE {}=?;",
                                         GetTableName(), assignments, GetPrimaryKeyName()),
                             values) &&
               DatabaseManager::Instance().Changes() > 0;
    }

    // True when the statement ran (a missing row is not an error).
    virtual bool DeleteEntity(const T& t) { return t.Id && DeleteEntity(*t.Id); }

    virtual bool DeleteEntity(std::int32_t id) {
        return ExecuteUpdate(
            fmt::format("delete from {} where {}=?", GetTableName(), GetPrimaryKeyName()),
            Params(id));
    }

    [[nodiscard]] virtual std::string_view GetPrimaryKeyName() const { return "id"; }
    [[nodiscard]] virtual std::string_view GetTableName() const = 0;
    // Every column in table order, Id first.
    [[nodiscard]] virtual std::vector<DbValue> GetValues(const T& t) const = 0;
    [[nodiscard]] virtual std::string_view GetCreateTableSql() const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetCreateIndexesSql() const { return {}; }
    // Every column but "id", in table order.
    [[nodiscard]] virtual UpdateValues CreateUpdateValue(const T& t) const = 0;
    [[nodiscard]] virtual T CreateEntityFromRow(const DataRow& row) const = 0;

    [[nodiscard]] std::vector<T> FindAll() {
        return CreateEntitiesFromManyRows(fmt::format("select * from {}", GetTableName()))
            .value_or(std::vector<T>{});
    }

    [[nodiscard]] int CountAll() {
        const auto table =
            ExecuteSimpleQuery(fmt::format("select count(*) as cnt from {}", GetTableName()));
        if (!table || table->Rows.empty()) return 0;
        return table->Rows.front().Int("cnt").value_or(0);
    }

    // "insert into <table> values (?,?,...)": one parameter per value of GetValues.
    [[nodiscard]] std::string CreateInsertStatement(const T& t) const {
        std::string placeholders;
        for (std::size_t i = 0; i < GetValues(t).size(); ++i) {
            placeholders += i == 0 ? "?" : ",?";
        }
        return fmt::format("insert into {} values ({})", GetTableName(), placeholders);
    }

    [[nodiscard]] std::optional<DataTable> ExecuteSimpleQuery(
        std::string_view sql, std::span<const DbValue> parameters = {}) {
        try {
            return DatabaseManager::Instance().ExecuteQuery(sql, parameters);
        } catch (const SqliteException& error) {
            LogFailure(error, sql, parameters);
            return std::nullopt;
        }
    }

    // True when the statement ran.
    bool ExecuteUpdate(std::string_view sql, std::span<const DbValue> parameters = {}) {
        try {
            return DatabaseManager::Instance().ExecuteUpdate(sql, parameters);
        } catch (const SqliteException& error) {
            LogFailure(error, sql, parameters);
            return false;
        }
    }

    void RemoveAll() { (void)ExecuteSimpleQuery(fmt::format("delete from {}", GetTableName())); }

    [[nodiscard]] std::optional<T> CreateEntityFromSql(std::string_view sql,
                                                       std::span<const DbValue> parameters = {}) {
        return LookupFromSql(sql, parameters).row;
    }

    // The first row of the result, telling a failed read from no row.
    [[nodiscard]] Lookup<T> LookupFromSql(std::string_view sql,
                                          std::span<const DbValue> parameters = {}) {
        return FirstRow(ExecuteSimpleQuery(sql, parameters));
    }

    [[nodiscard]] Lookup<T> LookupByPrimaryKey(std::int32_t id) {
        const auto table = ExecuteSimpleQuery(
            fmt::format("select * from {} where {}=?", GetTableName(), GetPrimaryKeyName()),
            Params(id));
        if (table && table->Rows.size() > 1) {
            engine::LogWarning("Many entities of type ", _daoName, " for key: ", id);
        }
        return FirstRow(table);
    }

    // None (not an empty list) when the query gives no row.
    [[nodiscard]] std::optional<std::vector<T>> CreateEntitiesFromManyRows(
        std::string_view sql, std::span<const DbValue> parameters = {}) {
        const auto table = ExecuteSimpleQuery(sql, parameters);
        if (!table || table->Rows.empty()) return std::nullopt;
        std::vector<T> entities;
        entities.reserve(table->Rows.size());
        for (const DataRow& row : table->Rows)
            entities.push_back(CreateEntityFromRow(row));
        return entities;
    }

protected:
    explicit GenericDBEntity(std::string_view daoName) : _daoName(daoName) {}

    // The table (and its indexes) when missing; table classes call this from their constructor.
    void CreateTable() {
        ExecuteUpdate(GetCreateTableSql());
        for (const std::string& sql : GetCreateIndexesSql())
            ExecuteUpdate(sql);
    }

    template <class... Values>
    [[nodiscard]] static std::vector<DbValue> Params(Values&&... values) {
        std::vector<DbValue> parameters;
        (parameters.emplace_back(std::forward<Values>(values)), ...);
        return parameters;
    }

private:
    [[nodiscard]] Lookup<T> FirstRow(const std::optional<DataTable>& table) const {
        if (!table) return {};
        if (table->Rows.empty()) return {.ok = true, .row = std::nullopt};
        return {.ok = true, .row = CreateEntityFromRow(table->Rows.front())};
    }

    void LogFailure(const SqliteException& error, std::string_view sql,
                    std::span<const DbValue> parameters) const {
        engine::LogError("database: ", _daoName, ": ", error.what(), " in |",
                         ExpandStatement(sql, parameters), "|");
    }

    std::string_view _daoName;
};

}  // namespace persistence
