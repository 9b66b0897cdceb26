/*
 * Compares the table definitions SQLite holds with the schema constants, then checks what the
 * inventory and level queries give on empty and small tables. The schema tests walk one list of
 * name and text pairs, read the live text from sqlite_master and trim the constant to the stored
 * form before comparing. Each test makes its TempPlayerData before it touches a singleton, because
 * the singletons work on the player data that the fixture sets up.
 */
#include "persistence/db/table_schemas.h"

#include "fixtures/persistence/temp_player_data.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/cache_db_manger.h"
#include "persistence/tables/cache_level_db_manager.h"
#include "persistence/tables/cache_operation_once_db_manager.h"
#include "persistence/tables/cache_sync_properties_db_manager.h"
#include "persistence/tables/inventory_dao.h"
#include "persistence/tables/simple_db_property_dao.h"

#include <gtest/gtest.h>

#include <string>

namespace persistence {
namespace {

using test::TempPlayerData;

struct TableCase {
    std::string_view table;
    std::string_view create;
};
// Holds one row for each class that MakeEveryTable sets up. A new table needs an entry in both
// places to be covered.
constexpr TableCase kTables[] = {
    {schema::kSimplePropertiesTable, schema::kCreateSimpleProperties},
    {schema::kOnceOperationsTable, schema::kCreateOnceOperations},
    {schema::kCacheSyncPropertiesTable, schema::kCreateCacheSyncProperties},
    {schema::kCacheTable, schema::kCreateCache},
    {schema::kCacheDBMangerTable, schema::kCreateCacheDBManger},
    {schema::kLevelsTable, schema::kCreateLevels},
};

// SQLite keeps the CREATE text without "IF NOT EXISTS" and the closing semicolon.
std::string AsStored(std::string_view create) {
    std::string text(create);
    // The constant must contain this phrase and end exactly at its semicolon: if find fails, erase
    // throws, and pop_back drops whatever character is last. "CREATE TABLE IF NOT EXISTS T (a);"
    // becomes "CREATE TABLE T (a)".
    text.erase(text.find(" IF NOT EXISTS"), std::string_view(" IF NOT EXISTS").size());
    text.pop_back();
    return text;
}

std::optional<std::string> StoredSql(std::string_view table) {
    const DbValue name[] = {std::string(table)};
    const auto rows = DatabaseManager::Instance().ExecuteQuery(
        "select sql from sqlite_master where type='table' and name=?", name);
    // A failed query and an unknown table both give nullopt, so a caller cannot tell them apart.
    if (!rows || rows->Rows.empty()) return std::nullopt;
    return rows->Rows.front().Text("sql");
}

void MakeEveryTable() {
    (void)SimpleDbPropertyDao::Instance();
    (void)CacheOperationOnceDBManager::Instance();
    (void)CacheSyncPropertiesDBManager::Instance();
    (void)InventoryDao::Instance();
    (void)CacheDBManger::Instance();
    CacheLevelDBManager levels;
}

TEST(TableSchemas, ClassesCreateTheirTablesWithTheExactTexts) {
    TempPlayerData data(TempPlayerData::PackedDatabase::Missing);
    // Shows that no table exists beforehand, so the texts found later can only come from
    // MakeEveryTable.
    for (const auto& c : kTables)
        EXPECT_FALSE(StoredSql(c.table)) << c.table;
    MakeEveryTable();
    for (const auto& c : kTables) {
        SCOPED_TRACE(c.table);
        // A missing table gives nullopt, which compares unequal to any text, so it fails here
        // without being dereferenced.
        EXPECT_EQ(StoredSql(c.table), AsStored(c.create));
    }
}

TEST(TableSchemas, PackedDatabaseHoldsTheSameTables) {
    TempPlayerData data;
    // MakeEveryTable is not called in this test, so Init alone has to bring the tables in.
    DatabaseManager::Instance().Init();
    for (const auto& c : kTables) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(StoredSql(c.table), AsStored(c.create));
    }
}

TEST(TableSchemas, CreatingOverAnExistingTableKeepsItsRows) {
    TempPlayerData data;
    SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey("kept", "yes");
    // After the restart the classes run their CREATE statements again, this time over tables that
    // already hold a row.
    data.Restart();
    MakeEveryTable();
    EXPECT_EQ(SimpleDbPropertyDao::Instance().FindValueByKey("kept"), "yes");
}

TEST(InventoryDao, MissingItemReadsZeroAndWritesNothing) {
    TempPlayerData data;
    auto& dao = InventoryDao::Instance();
    EXPECT_EQ(dao.GetInventoryItemCount(InventoryItemType::Hammer), 0);
    const InventoryItemEntity entity = dao.GetInventoryItemEntity(InventoryItemType::Hammer);
    EXPECT_FALSE(entity.Id);
    // The entity for a missing row still names its item, but its empty Id tells it apart from a
    // stored one.
    EXPECT_EQ(entity.ItemId, 2);
    EXPECT_FALSE(dao.HasInventoryItemCount(InventoryItemType::Hammer));
    EXPECT_EQ(dao.CountAll(), 0);
}

TEST(InventoryDao, SyncMarksAreWrittenAndCleared) {
    TempPlayerData data;
    auto& dao = InventoryDao::Instance();
    InventoryItemEntity coins(std::nullopt, 1, 10, 0);
    dao.CreateEntity(coins);
    EXPECT_TRUE(dao.AreThereUnsyncedItems());
    dao.MarkInventoriesAsSynced();
    EXPECT_FALSE(dao.AreThereUnsyncedItems());
    EXPECT_EQ(dao.GetInventoryItemEntity(InventoryItemType::Coins).Synced, 1);
}

TEST(CacheLevelDBManager, EmptyTableGivesZeroAndNone) {
    TempPlayerData data;
    CacheLevelDBManager levels;
    EXPECT_EQ(levels.GetHighestLevelUserWon(), 0);
    EXPECT_FALSE(levels.GetAllLevelStars());
    // No rows means nullopt, not an empty list, so callers must test the result before using it.
    EXPECT_FALSE(levels.GetUnSyncedLevels());
    EXPECT_FALSE(levels.AreThereUnSyncedLevelsCount());
}

TEST(CacheLevelDBManager, HighestLevelAndStarsByLevel) {
    TempPlayerData data;
    CacheLevelDBManager levels;
    // The levels go in out of order, so 12 is neither the first nor the last row and only a real
    // maximum finds it.
    for (const auto& [level, stars] : {std::pair{3, 2}, std::pair{12, 3}, std::pair{7, 1}}) {
        LevelEntity row(std::nullopt, level, 100, stars, 0);
        levels.CreateEntity(row);
    }
    EXPECT_EQ(levels.GetHighestLevelUserWon(), 12);
    const std::map<std::int32_t, std::int32_t> expected{{3, 2}, {7, 1}, {12, 3}};
    EXPECT_EQ(levels.GetAllLevelStars(), expected);
    EXPECT_EQ(levels.GetLevelEntity(7).Stars, 1);
    EXPECT_FALSE(levels.GetLevelEntity(8).Id);
    EXPECT_EQ(levels.GetUnSyncedLevels()->size(), 3u);
}

}  // namespace
}  // namespace persistence
