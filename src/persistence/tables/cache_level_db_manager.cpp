/*
 * Maps level results to rows of the levels table and answers questions about them: highest level
 * won, stars per level, levels still to sync. The generic base runs the SQL and calls back into
 * the overrides at the end for the table name, the column values and the conversion of rows.
 * Numbers read from rows go through a range check with a fallback, so a damaged row does not pass
 * odd values on.
 */
#include "persistence/tables/cache_level_db_manager.h"

#include "persistence/db/table_schemas.h"
#include "persistence/tables/stored_range.h"

namespace persistence {
namespace {
constexpr StoredRange kLevelNoRange{.min = kFirstStoredLevelNo, .max = kLastStoredLevelNo};
}  // namespace

CacheLevelDBManager::CacheLevelDBManager() : GenericDBEntity("CacheLevelDBManager") {
    CreateTable();
}

LevelEntity CacheLevelDBManager::GetLevelEntity(std::int32_t levelNo) {
    // A failed read and a missing row look the same here; code that writes back afterwards should
    // use ReadLevelEntity, which tells them apart.
    return ReadLevelEntity(levelNo).value_or(LevelEntity(std::nullopt, levelNo, 0, 0, 0));
}

std::optional<LevelEntity> CacheLevelDBManager::ReadLevelEntity(std::int32_t levelNo) {
    const auto stored = LookupFromSql(
        fmt::format("select * from {} where levelNo=?", GetTableName()), Params(levelNo));
    // Only a failed query gives none; a level without a row is a valid answer, with zeros and no
    // id.
    if (!stored.ok) return std::nullopt;
    return stored.row.value_or(LevelEntity(std::nullopt, levelNo, 0, 0, 0));
}

std::int32_t CacheLevelDBManager::GetHighestLevelUserWon() {
    const auto table = ExecuteSimpleQuery(
        fmt::format("select id,levelNo from {} order by levelNo DESC limit 1", GetTableName()));
    // A failed query also gives 0, the same as no win yet.
    if (!table || table->Rows.empty()) return 0;
    return static_cast<std::int32_t>(ReadInRange(table->Rows.front(), GetTableName(), "levelNo",
                                                 kLevelNoRange, kFirstStoredLevelNo));
}

std::optional<std::map<std::int32_t, std::int32_t>> CacheLevelDBManager::GetAllLevelStars() {
    const auto table = ExecuteSimpleQuery(
        fmt::format("select id,levelNo,stars from {} order by levelNo ASC", GetTableName()));
    if (!table || table->Rows.empty()) return std::nullopt;
    std::map<std::int32_t, std::int32_t> stars;
    for (const DataRow& row : table->Rows) {
        const LevelEntity entity = CreateEntityFromRow(row);
        // If two rows carry the same level number, the later one read wins.
        stars[entity.LevelNo] = entity.Stars;
    }
    return stars;
}

bool CacheLevelDBManager::AreThereUnSyncedLevelsCount() {
    const auto table = ExecuteSimpleQuery(
        fmt::format("select * from {} where synced = 0 limit 1", GetTableName()));
    // A failed query reads as nothing to sync.
    return table && !table->Rows.empty();
}

std::optional<std::vector<LevelEntity>> CacheLevelDBManager::GetUnSyncedLevels() {
    return CreateEntitiesFromManyRows(
        fmt::format("select * from {} where synced = 0", GetTableName()));
}

std::int32_t CacheLevelDBManager::GetKeyCount(std::int32_t levelNo) {
    // Integer division finds the block of 20, and the count covers the 20 levels after the bound.
    // Level 25 gives 25 / 20 * 20 + 20 = 40, so levels 41 to 60 with three stars are counted;
    // level 19 gives 20, so levels 21 to 40.
    const std::int32_t block = levelNo / 20 * 20 + 20;
    const auto table = ExecuteSimpleQuery(
        fmt::format("select * from {} where levelNo>? and levelNo<=? and stars=3", GetTableName()),
        Params(block, block + 20));
    return table ? static_cast<std::int32_t>(table->Rows.size()) : 0;
}

std::string_view CacheLevelDBManager::GetTableName() const {
    return schema::kLevelsTable;
}

std::vector<DbValue> CacheLevelDBManager::GetValues(const LevelEntity& t) const {
    // An entity that was never stored has no id and passes a null in its place.
    return {t.Id ? DbValue(*t.Id) : DbValue(), t.LevelNo, t.Score, t.Stars, t.Synced};
}

std::string_view CacheLevelDBManager::GetCreateTableSql() const {
    return schema::kCreateLevels;
}

CacheLevelDBManager::UpdateValues CacheLevelDBManager::CreateUpdateValue(
    const LevelEntity& t) const {
    // The id is left out, so an update never changes the row's identity.
    return {{"levelNo", t.LevelNo}, {"score", t.Score}, {"stars", t.Stars}, {"synced", t.Synced}};
}

LevelEntity CacheLevelDBManager::CreateEntityFromRow(const DataRow& row) const {
    const auto read = [&](std::string_view column, StoredRange range, std::int64_t fallback) {
        return static_cast<std::int32_t>(ReadInRange(row, GetTableName(), column, range, fallback));
    };
    // A level number that fails the check becomes the first stored level, a bad score or star
    // count becomes 0, and a null synced counts as not synced.
    return LevelEntity(row.Int("id"), read("levelNo", kLevelNoRange, kFirstStoredLevelNo),
                       read("score", {}, 0), read("stars", {.max = kMaxStoredStars}, 0),
                       row.Int("synced").value_or(0));
}

}  // namespace persistence
