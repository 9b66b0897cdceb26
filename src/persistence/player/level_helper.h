#pragma once
#include "persistence/tables/cache_level_db_manager.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace persistence {

// Best results of won levels (table "Levels") and the player's progress, the highest won level,
// which gates chests, ads, tutorials and the map. A level has a row only once it has been won.
class LevelHelper final {
public:
    static LevelHelper& Instance();
    static void ResetInstance();

    LevelHelper() = default;

    // 0 before the first win.
    [[nodiscard]] int GetHighestLevelUserWon();
    [[nodiscard]] LevelEntity GetLevelEntity(int levelNo);
    // Keeps the higher score and the higher star count; writes only when either improved. False
    // when the result could not be stored.
    bool SaveOrUpdateLevel(int levelNo, int score, int stars, int movesLeft);

    [[nodiscard]] std::optional<std::map<std::int32_t, std::int32_t>> GetLevelStars();
    bool UpdateLevelEntity(LevelEntity& row);
    [[nodiscard]] std::optional<std::vector<LevelEntity>> GetUnSyncedLevels();
    [[nodiscard]] bool AreThereUnSyncedLevelsCount();
    void MarkInventoriesSynced(std::span<LevelEntity> rows);
    bool RemoveLevelEntity(const LevelEntity& row);
    void Reset();

private:
    CacheLevelDBManager _dao;
};

}  // namespace persistence
