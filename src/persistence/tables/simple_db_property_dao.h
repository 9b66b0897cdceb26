#pragma once
#include "persistence/tables/generic_db_entity.h"

#include <optional>
#include <string>
#include <string_view>

namespace persistence {

// One row of "simple_properties": a unique text key and its text value (may be NULL).
struct SimpleDbProperty final : Entity {
    std::string Key;
    std::optional<std::string> Value;

    [[nodiscard]] std::string ToString() const;
};

// The text key/value store "simple_properties" (settings, lives times, tutorial marks, ...).
// Writes look the key up first, so a key never gets a second row.
class SimpleDbPropertyDao final : public GenericDBEntity<SimpleDbProperty> {
public:
    static SimpleDbPropertyDao& Instance();
    static void ResetInstance();

    SimpleDbPropertyDao();

    // None when the key is missing, its value is NULL or storage is unusable.
    [[nodiscard]] std::optional<std::string> FindValueByKey(std::string_view key);
    // A missing key is stored with `defaultValue`, which is returned (also when the read fails,
    // and then nothing is stored).
    std::optional<std::string> FindValueByKey(std::string_view key, std::string_view defaultValue);
    // True when the value was stored.
    bool UpdateOrCreateValueByKey(std::string_view key, std::string_view value);
    // The key's row, telling a failed read from a missing key.
    [[nodiscard]] Lookup<SimpleDbProperty> FindByKey(std::string_view key);
    void DeleteByKey(std::string_view key);
    void RemoveKey(std::string_view key);

    [[nodiscard]] std::string_view GetTableName() const override;
    [[nodiscard]] std::vector<DbValue> GetValues(const SimpleDbProperty& t) const override;
    [[nodiscard]] std::string_view GetCreateTableSql() const override;
    [[nodiscard]] UpdateValues CreateUpdateValue(const SimpleDbProperty& t) const override;
    [[nodiscard]] SimpleDbProperty CreateEntityFromRow(const DataRow& row) const override;
};

}  // namespace persistence
