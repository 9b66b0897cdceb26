/*
 * Checks the path from an entity through its generated SQL text to the SQLite table and back.
 * Small value tests cover how literals are written; the others run the stores against the database
 * of a fresh TempPlayerData. Failures matter as much as successes here: a failing statement must
 * appear in the log with its text, and a lookup that failed must not be taken for a missing row
 * and followed by an insert.
 */
#include "persistence/tables/generic_db_entity.h"

#include "engine/util/log.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/once_data_helper.h"
#include "persistence/tables/cache_level_db_manager.h"
#include "persistence/tables/cache_sync_properties_db_manager.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "persistence/tables/sql_literal.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace persistence {
namespace {

using test::TempPlayerData;

// Id stays unset, which marks the row as not stored until CreateEntity fills it in.
SimpleDbProperty Property(std::string key, std::string value) {
    SimpleDbProperty row;
    row.Key = std::move(key);
    row.Value = std::move(value);
    return row;
}

// Doubles are written with four decimals, so 0.123456 is rounded to 0.1235, and a quote inside a
// string is doubled.
TEST(SqlLiteral, WritesEachValueInItsTextForm) {
    const struct {
        DbValue value;
        const char* text;
    } cases[] = {
        {std::int32_t{-42}, "-42"},       {1.5, "1.5000"},     {0.123456, "0.1235"},
        {std::string("it's"), "'it''s'"}, {DbValue(), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SqlLiteral(c.value), c.text);
    }
    // Each of the two quotes becomes two, and the enclosing pair brings the total to six.
    EXPECT_EQ(EscapeString("''"), "''''''");
    const DbValue params[] = {std::string("a'b"), DbValue()};
    EXPECT_EQ(ExpandStatement("insert into t values (?,?)", params),
              "insert into t values ('a''b',null)");
}

TEST(GenericDBEntity, CreateStoresTheNewIdAndTheNextRowGetsTheNextOne) {
    TempPlayerData data;
    auto& dao = SimpleDbPropertyDao::Instance();
    SimpleDbProperty first = Property("first", "1");
    SimpleDbProperty second = Property("second", "2");
    dao.CreateEntity(first);
    dao.CreateEntity(second);
    ASSERT_TRUE(first.Id && second.Id);
    EXPECT_EQ(*second.Id, *first.Id + 1);
    EXPECT_EQ(dao.FindByPrimaryKey(*second.Id)->Value, "2");
    EXPECT_EQ(dao.CountAll(), 2);

    // AUTOINCREMENT never hands out a deleted id again.
    dao.DeleteEntity(second);
    SimpleDbProperty third = Property("third", "3");
    dao.CreateEntity(third);
    // A table that merely took the highest remaining id plus one would give the third row the
    // deleted id again.
    EXPECT_EQ(*third.Id, *second.Id + 1);
}

// An id is no proof that the row still exists. CreateOrUpdate updates while the row is there;
// after a delete it inserts and writes the new id back into the entity.
TEST(GenericDBEntity, CreateOrUpdateWithADeletedIdInsertsANewRow) {
    TempPlayerData data;
    auto& dao = SimpleDbPropertyDao::Instance();
    SimpleDbProperty row = Property("key", "old");
    dao.CreateEntity(row);
    const auto oldId = *row.Id;

    row.Value = "updated";
    dao.CreateOrUpdate(row);
    EXPECT_EQ(row.Id, oldId);
    EXPECT_EQ(dao.FindValueByKey("key"), "updated");

    dao.DeleteEntity(oldId);
    row.Value = "again";
    dao.CreateOrUpdate(row);
    ASSERT_TRUE(row.Id);
    EXPECT_NE(*row.Id, oldId);
    EXPECT_EQ(dao.FindValueByKey("key"), "again");
    EXPECT_FALSE(dao.FindByPrimaryKey(oldId));
}

TEST(GenericDBEntity, QuotesAndNullRoundTrip) {
    TempPlayerData data;
    auto& dao = SimpleDbPropertyDao::Instance();
    // Without doubled quotes the value would end at its first quote and the rest would be read as
    // SQL.
    SimpleDbProperty quoted = Property("it's 'quoted'", "x' or '1'='1");
    dao.CreateEntity(quoted);
    // Value is left unset; it is stored as null and must come back as nullopt, not as an empty
    // string.
    SimpleDbProperty nothing;
    nothing.Key = "null value";
    dao.CreateEntity(nothing);

    const auto read = dao.FindByPrimaryKey(*quoted.Id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Key, "it's 'quoted'");
    EXPECT_EQ(read->Value, "x' or '1'='1");
    EXPECT_EQ(dao.FindByPrimaryKey(*nothing.Id)->Value, std::nullopt);
    EXPECT_EQ(dao.CountAll(), 2);
}

TEST(GenericDBEntity, LookupsOfNothingGiveNone) {
    TempPlayerData data;
    auto& dao = SimpleDbPropertyDao::Instance();
    EXPECT_FALSE(dao.FindByPrimaryKey(12345));
    EXPECT_TRUE(dao.FindAll().empty());
    // For an empty result these two give no value, where FindAll gives an empty list.
    EXPECT_FALSE(dao.CreateEntitiesFromManyRows("select * from simple_properties"));
    EXPECT_FALSE(dao.CreateEntityFromSql("select * from simple_properties"));
}

TEST(GenericDBEntity, FailingStatementIsLoggedAndReadsAsNoTable) {
    TempPlayerData data;
    auto& dao = SimpleDbPropertyDao::Instance();
    SimpleDbProperty row = Property("dup", "1");
    dao.CreateEntity(row);

    engine::LogCapture capture;
    // The key is unique, so SQLite refuses the second insert with 2067, its unique constraint
    // code. The entity keeps no Id, which is how a caller can tell that nothing was stored.
    SimpleDbProperty duplicate = Property("dup", "2");
    dao.CreateEntity(duplicate);
    EXPECT_FALSE(duplicate.Id);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "(ErrorCode:2067)"));
    EXPECT_TRUE(capture.Contains("insert into simple_properties values (null,'dup','2')"));
    EXPECT_FALSE(dao.ExecuteSimpleQuery("select * from nowhere"));
}

// Gives -1 when the count itself fails, so a result of 0 means a readable and empty table. The
// name goes into the SQL as it is, so pass only fixed table names.
int RowCount(std::string_view table) {
    const auto counted = DatabaseManager::Instance().ExecuteQuery(
        fmt::format("select count(*) as n from {}", table));
    return counted && !counted->Rows.empty() ? counted->Rows.front().Int("n").value_or(-1) : -1;
}

TEST(GenericDBEntity, NoWriteFollowsAFailedRead) {
    // Each table is replaced by one whose lookup column has another name: the lookup fails while
    // a plain insert of the same values would still work.
    const struct {
        const char* name;
        const char* table;
        const char* replacement;
        std::function<bool()> write;
    } cases[] = {
        {"coins", "Cache", "create table Cache (id integer primary key, item, amount, synced)",
         [] {
             return InventoryHelper::Instance().SetItemAmount(InventoryItemType::Coins, 5, true);
         }},
        {"level result", "Levels",
         "create table Levels (id integer primary key, level, score, stars, synced)",
         [] { return LevelHelper::Instance().SaveOrUpdateLevel(3, 900, 2, 0); }},
        {"row by id", "Levels",
         "create table Levels (ident integer primary key, levelNo, score, stars, synced)",
         [] {
             // The values are id 4, level 3, score 900, stars 2 and synced 0. The replacement
             // table renames only id, so the lookup by id is what fails.
             LevelEntity row(4, 3, 900, 2, 0);
             return LevelHelper::Instance().UpdateLevelEntity(row);
         }},
        {"property", "simple_properties",
         "create table simple_properties (id integer primary key, key, pvalue)",
         [] {
             return SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey("SelectedLang", "tr");
         }},
        {"one-time count", "once_operations",
         "create table once_operations (id integer primary key, key, pvalue)",
         [] { return OnceDataHelper::Instance().IncreaseKey("Tutorial10"); }},
        {"sync property", "cache_sync_properties",
         "create table cache_sync_properties (id integer primary key, key, pvalue, synced)",
         [] {
             return CacheSyncPropertiesDBManager::Instance().UpdateOrCreateValueByKey("GiftBox",
                                                                                      "10", 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempPlayerData data;
        auto& database = DatabaseManager::Instance();
        ASSERT_TRUE(database.ExecuteUpdate(fmt::format("drop table if exists {}", c.table)));
        ASSERT_TRUE(database.ExecuteUpdate(c.replacement));

        // Started after the table swap, so the log holds only what the write itself produces.
        engine::LogCapture capture;
        EXPECT_FALSE(c.write());
        EXPECT_EQ(RowCount(c.table), 0);
        // Shows that the write stopped for the intended reason, the renamed column, and not for
        // something else.
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no such column"));
    }
}

TEST(GenericDBEntity, UpdateStatementKeepsItsLayout) {
    TempPlayerData data;
    auto& dao = SimpleDbPropertyDao::Instance();
    SimpleDbProperty row = Property("k", "v");
    // The first row of a new database, so its id is the 1 in the expected text.
    dao.CreateEntity(row);
    // A failing update shows the statement text in the log line.
    DatabaseManager::Instance().ExecuteUpdate("drop table simple_properties");
    engine::LogCapture capture;
    dao.UpdateEntity(row);
    EXPECT_TRUE(capture.Contains(
        "UPDATE simple_properties\n\t\t\t\tSET pkey='k',pvalue='v'\n\t\t\t\t\tWHERE id=1;"));
}

}  // namespace
}  // namespace persistence
