/*
 * Keeps each won level's best score and stars by way of the level table, and answers progress
 * queries from it. A result passes through SaveOrUpdateLevel, which marks an improved row
 * unsynced; MarkInventoriesSynced later sets the flag again on rows the caller hands back.
 */
#include "persistence/player/level_helper.h"

#include "engine/util/lazy_instance.h"

namespace persistence {

LevelHelper& LevelHelper::Instance() {
    return engine::LazyInstance<LevelHelper>::Get();
}

void LevelHelper::ResetInstance() {
    engine::LazyInstance<LevelHelper>::Reset();
}

int LevelHelper::GetHighestLevelUserWon() {
    return _dao.GetHighestLevelUserWon();
}

LevelEntity LevelHelper::GetLevelEntity(int levelNo) {
    return _dao.GetLevelEntity(levelNo);
}

bool LevelHelper::SaveOrUpdateLevel(int levelNo, int score, int stars, int /*movesLeft*/) {
    auto stored = _dao.ReadLevelEntity(levelNo);
    // Without the stored row there is nothing to compare with, so no write is risked over a better
    // result.
    if (!stored) return false;
    LevelEntity& row = *stored;
    bool improved = false;
    // Score and stars improve separately: 5000 points with 3 stars followed by 6000 with 2 leaves
    // 6000 and 3.
    if (score > row.Score) {
        row.Score = score;
        improved = true;
    }
    if (stars > row.Stars) {
        row.Stars = stars;
        improved = true;
    }
    // Nothing to write counts as success, and the row keeps its sync flag.
    if (!improved) return true;
    row.Synced = 0;
    return _dao.CreateOrUpdate(row);
}

std::optional<std::map<std::int32_t, std::int32_t>> LevelHelper::GetLevelStars() {
    return _dao.GetAllLevelStars();
}

bool LevelHelper::UpdateLevelEntity(LevelEntity& row) {
    return _dao.CreateOrUpdate(row);
}

std::optional<std::vector<LevelEntity>> LevelHelper::GetUnSyncedLevels() {
    return _dao.GetUnSyncedLevels();
}

bool LevelHelper::AreThereUnSyncedLevelsCount() {
    return _dao.AreThereUnSyncedLevelsCount();
}

void LevelHelper::MarkInventoriesSynced(std::span<LevelEntity> rows) {
    for (LevelEntity& row : rows) {
        // Skips rows without an id and rows no longer in the table.
        if (!row.Id || !_dao.FindByPrimaryKey(*row.Id)) continue;
        row.Synced = 1;
        _dao.UpdateEntity(row);
    }
}

bool LevelHelper::RemoveLevelEntity(const LevelEntity& row) {
    return _dao.DeleteEntity(row);
}

void LevelHelper::Reset() {
    _dao.RemoveAll();
}

}  // namespace persistence
