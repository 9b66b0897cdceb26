#pragma once
#include "persistence/tables/generic_db_entity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace persistence {

// One row of "once_operations": a unique key and an int (1 marks a one-time step as done).
struct OnceEntity final : Entity {
    std::string Key;
    std::int32_t Value = 0;

    [[nodiscard]] std::string ToString() const;
};

// The one-time flags store "once_operations". A missing key reads 0.
class CacheOperationOnceDBManager final : public GenericDBEntity<OnceEntity> {
public:
    static CacheOperationOnceDBManager& Instance();
    static void ResetInstance();

    CacheOperationOnceDBManager();

    [[nodiscard]] std::int32_t FindValueByKey(std::string_view key);
    // A missing key is stored with `defaultValue`, which is returned (also when the read fails,
    // and then nothing is stored).
    std::int32_t FindValueByKey(std::string_view key, std::int32_t defaultValue);
    // True when the value was stored.
    bool UpdateOrCreateValueByKey(std::string_view key, std::int32_t value);
    // The key's row, telling a failed read from a missing key.
    [[nodiscard]] Lookup<OnceEntity> FindByKey(std::string_view key);
    void DeleteByKey(std::string_view key);
    // SQLite LIKE rules: ASCII letters match regardless of case, "_" matches any one character.
    void RemoveAllStartingWith(std::string_view prefix);

    [[nodiscard]] std::string_view GetTableName() const override;
    [[nodiscard]] std::vector<DbValue> GetValues(const OnceEntity& t) const override;
    [[nodiscard]] std::string_view GetCreateTableSql() const override;
    [[nodiscard]] UpdateValues CreateUpdateValue(const OnceEntity& t) const override;
    [[nodiscard]] OnceEntity CreateEntityFromRow(const DataRow& row) const override;
};

}  // namespace persistence
