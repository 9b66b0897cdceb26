#pragma once
#include "persistence/tables/generic_db_entity.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace persistence {

// One row of "Levels": the best result of a won level.
struct LevelEntity final : Entity {
    std::int32_t LevelNo = 0;
    std::int32_t Score = 0;
    std::int32_t Stars = 0;
    std::int32_t Synced = 0;

    LevelEntity() = default;
    LevelEntity(std::optional<std::int32_t> id, std::int32_t levelNo, std::int32_t score,
                std::int32_t stars, std::int32_t synced)
        : Entity{id}, LevelNo(levelNo), Score(score), Stars(stars), Synced(synced) {}
};

// Table "Levels". Not a singleton: LevelHelper makes and holds it.
class CacheLevelDBManager final : public GenericDBEntity<LevelEntity> {
public:
    CacheLevelDBManager();

    // The stored row, or an unsaved one with score and stars 0.
    [[nodiscard]] LevelEntity GetLevelEntity(std::int32_t levelNo);
    // As GetLevelEntity, but none when the read failed, so that no write follows a guess.
    [[nodiscard]] std::optional<LevelEntity> ReadLevelEntity(std::int32_t levelNo);
    // 0 before the first win.
    [[nodiscard]] std::int32_t GetHighestLevelUserWon();
    // None (not an empty map) when no level is stored.
    [[nodiscard]] std::optional<std::map<std::int32_t, std::int32_t>> GetAllLevelStars();
    [[nodiscard]] bool AreThereUnSyncedLevelsCount();
    // None when every level is synced.
    [[nodiscard]] std::optional<std::vector<LevelEntity>> GetUnSyncedLevels();
    [[nodiscard]] std::int32_t GetKeyCount(std::int32_t levelNo);

    [[nodiscard]] std::string_view GetTableName() const override;
    [[nodiscard]] std::vector<DbValue> GetValues(const LevelEntity& t) const override;
    [[nodiscard]] std::string_view GetCreateTableSql() const override;
    [[nodiscard]] UpdateValues CreateUpdateValue(const LevelEntity& t) const override;
    [[nodiscard]] LevelEntity CreateEntityFromRow(const DataRow& row) const override;
};

}  // namespace persistence
