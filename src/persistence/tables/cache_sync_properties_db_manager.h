#pragma once
#include "persistence/tables/generic_db_entity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace persistence {

// One row of "cache_sync_properties": key, text value and a sync mark (0 = changed, 1 = synced).
struct SimpleSyncEntity final : Entity {
    std::string Key;
    std::optional<std::string> Val;
    std::int32_t Synced = 0;

    [[nodiscard]] std::string ToString() const;
};

// The text key/value store with a sync mark, "cache_sync_properties". Nothing syncs with a server;
// the mark is written with every change.
class CacheSyncPropertiesDBManager final : public GenericDBEntity<SimpleSyncEntity> {
public:
    static CacheSyncPropertiesDBManager& Instance();
    static void ResetInstance();

    CacheSyncPropertiesDBManager();

    // True when the key is missing or marked synced.
    [[nodiscard]] bool IsKeySynced(std::string_view key);
    [[nodiscard]] std::optional<std::string> FindValueByKey(std::string_view key);
    // A missing key is stored with `defaultValue` and `synced`; the value is returned (also when
    // the read fails, and then nothing is stored).
    std::optional<std::string> FindValueByKey(std::string_view key, std::string_view defaultValue,
                                              std::int32_t synced);
    // True when the value was stored.
    bool UpdateOrCreateValueByKey(std::string_view key, std::string_view value,
                                  std::int32_t synced);
    // The key's row, telling a failed read from a missing key.
    [[nodiscard]] Lookup<SimpleSyncEntity> FindByKey(std::string_view key);
    void DeleteByKey(std::string_view key);
    void RemoveKey(std::string_view key);

    [[nodiscard]] std::string_view GetTableName() const override;
    [[nodiscard]] std::vector<DbValue> GetValues(const SimpleSyncEntity& t) const override;
    [[nodiscard]] std::string_view GetCreateTableSql() const override;
    [[nodiscard]] UpdateValues CreateUpdateValue(const SimpleSyncEntity& t) const override;
    [[nodiscard]] SimpleSyncEntity CreateEntityFromRow(const DataRow& row) const override;
};

}  // namespace persistence
