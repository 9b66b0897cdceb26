/*
 * Drives DatabaseManager against real files in a temporary data folder: placing the packed
 * database on first run, falling back when a file or folder is unusable, reopening after a close,
 * and reading and writing values. Most tests create a small table kv and go through Store and
 * StoredValue, which reach the same shared instance. TempPlayerData must exist before the first
 * statement, since that statement is what opens the database. Its Restart stands for the end of
 * one run and the start of the next, so whatever is read after it has to come from the file.
 */
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/db/database_manager.h"
#include "persistence/db/sqlite_exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace persistence {
namespace {

using test::TempPlayerData;

DatabaseManager& Db() {
    return DatabaseManager::Instance();
}

std::string StoredValue(std::string_view key) {
    const auto table =
        Db().ExecuteQuery("select v from kv where k=?", {{DbValue(std::string(key))}});
    if (!table || table->Rows.empty()) return "<none>";
    return table->Rows.front().Text("v").value_or("<null>");
}

// Replacing relies on k being the primary key of kv; with a table lacking a unique key, a second
// Store would add another row.
void Store(std::string_view key, std::string_view value) {
    const DbValue params[] = {std::string(key), std::string(value)};
    Db().ExecuteUpdate("insert or replace into kv values (?,?)", params);
}

TEST(SqliteDatabase, FirstRunCopiesThePackedFileAndLaterRunsKeepTheStoredOne) {
    TempPlayerData data;
    const auto packed = engine::ReadFile(data.PackedDatabasePath());
    ASSERT_TRUE(packed);
    EXPECT_FALSE(std::filesystem::exists(data.DatabasePath()));

    Db().Init();
    // The bytes have to be compared before the first create table, because from then on the stored
    // file differs from the packed one.
    EXPECT_EQ(engine::ReadFile(data.DatabasePath()), packed);
    EXPECT_EQ(DatabaseManager::FullDbPath(), data.DatabasePath());
    Db().ExecuteUpdate("create table kv (k text primary key, v text)");
    Store("a", "1");

    // A new packed copy must not replace what the player has.
    ASSERT_TRUE(engine::WriteFileAtomically(data.PackedDatabasePath(), ""));
    data.Restart();
    EXPECT_EQ(StoredValue("a"), "1");
}

TEST(SqliteDatabase, MissingPackedFileStartsAFreshDatabaseThatKeepsItsWrites) {
    TempPlayerData data(TempPlayerData::PackedDatabase::Missing);
    engine::LogCapture capture;
    Db().ExecuteUpdate("create table kv (k text primary key, v text)");
    Store("a", "kept");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "packed database"));
    EXPECT_TRUE(std::filesystem::exists(data.DatabasePath()));

    data.Restart();
    EXPECT_EQ(StoredValue("a"), "kept");
}

TEST(SqliteDatabase, BrokenPackedFileIsNeverPlaced) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not a database", "this is not a database file at all"},
        {"cut short",
         [] {
             // The length 16 is given explicitly because the zero byte at the end belongs to the
             // signature and a plain C string would drop it. With 84 more bytes, the header has
             // its full 100 bytes but the first page does not.
             std::string bytes = std::string("SQLite format 3\0", 16) + std::string(84, '\0');
             bytes[16] = 0x10;  // page size 4096, but only 100 bytes present
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempPlayerData data;
        ASSERT_TRUE(engine::WriteFileAtomically(data.PackedDatabasePath(), c.bytes));
        engine::LogCapture capture;
        // A refused packed file must not stop play: the statements below run on a fresh database.
        Db().ExecuteUpdate("create table kv (k text primary key, v text)");
        Store("a", "1");
        EXPECT_EQ(StoredValue("a"), "1");
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "not a whole SQLite file"));
    }
}

TEST(SqliteDatabase, AFolderThatCannotBeMadePlaysFromMemoryWithoutRaising) {
    TempPlayerData data;
    // A file where the data folder should be: the folder cannot be made.
    ASSERT_TRUE(engine::WriteFileAtomically(data.DataDir().parent_path() / "blocker", "x"));
    engine::Paths::SetDataDir(data.DataDir().parent_path() / "blocker" / "data");
    engine::LogCapture capture;
    EXPECT_TRUE(Db().ExecuteUpdate("create table kv (k text primary key, v text)"));
    Store("a", "in memory");
    EXPECT_EQ(StoredValue("a"), "in memory");
    EXPECT_TRUE(Db().Database().IsInMemory());
    // Read-only describes the data folder, not the statements: the update above succeeded, but in
    // memory.
    EXPECT_TRUE(Db().Database().IsReadOnly());
    // Four statements have run by now, yet the problem is logged once, not per statement.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "cannot be written"));
    EXPECT_FALSE(std::filesystem::exists(data.DataDir().parent_path() / "blocker" / "data"));
}

TEST(SqliteDatabase, DamagedFilesSetAsideWithinOneSecondEachKeepTheirCopy) {
    TempPlayerData data;  // its clock stands still: every set-aside falls in the same second
    std::vector<std::string> damaged;
    for (int i = 0; i < 3; ++i) {
        damaged.push_back("damaged copy " + std::to_string(i) + std::string(200, 'z'));
        // No connection is open here, either at the start or after Restart, so the damaged bytes
        // are what the next statement finds.
        ASSERT_TRUE(engine::WriteFileAtomically(data.DatabasePath(), damaged.back()));
        engine::LogCapture capture;
        // The run's first statement finds the damage.
        Db().ExecuteUpdate("create table if not exists kv (k text primary key, v text)");
        data.Restart();
    }
    // The name carries the fixture's clock time to the second. The first copy takes the plain name
    // and later ones get -1 and -2, so no earlier copy is overwritten.
    const std::string stem = data.DatabasePath().string() + ".corrupt-20200101-000000";
    EXPECT_EQ(engine::ReadFile(stem), damaged[0]);
    EXPECT_EQ(engine::ReadFile(stem + "-1"), damaged[1]);
    EXPECT_EQ(engine::ReadFile(stem + "-2"), damaged[2]);
}

TEST(SqliteDatabase, CloseIsHarmlessAndTheNextStatementReopens) {
    TempPlayerData data;
    Db().ExecuteUpdate("create table kv (k text primary key, v text)");
    EXPECT_TRUE(Db().Database().IsConnectionOpen());
    Db().Close();
    // A second close with nothing open must do nothing.
    Db().Close();
    EXPECT_FALSE(Db().Database().IsConnectionOpen());
    Store("a", "after close");
    EXPECT_TRUE(Db().Database().IsConnectionOpen());
    EXPECT_EQ(StoredValue("a"), "after close");
    // The statements prepared before a close belong to the closed connection.
    Db().Close();
    // This runs the same SQL text as the Store before the close, so a statement kept from the old
    // connection would be used here if closing did not drop it.
    Store("a", "after the second close");
    EXPECT_GT(Db().LastInsertRowId(), 0);  // the insert ran on the open connection
    EXPECT_EQ(StoredValue("a"), "after the second close");
}

TEST(SqliteDatabase, UsesAWriteAheadLog) {
    TempPlayerData data;
    const auto mode = Db().ExecuteQuery("PRAGMA journal_mode");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->Rows.at(0).Text("journal_mode"), "wal");
}

TEST(SqliteDatabase, DamagedStoredFileIsSetAsideOnceAndAFreshCopyTakesItsPlace) {
    const struct {
        const char* name;
        bool keepHeader;  // only the pages after the first are overwritten
    } cases[] = {{"not a database", false}, {"damaged pages", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempPlayerData data;
        Db().ExecuteUpdate("create table kv (k text primary key, v text)");
        // 200 values of 100 characters make at least 20,000 bytes, which leaves plenty of file
        // after the first 4096 bytes for the second case to overwrite.
        for (int i = 0; i < 200; ++i)
            Store("old" + std::to_string(i), std::string(100, 'x'));
        // Ending the run closes the connection, so the rows are in the main file and not just in
        // the write-ahead log when it is read below.
        data.Restart();
        auto bytes = engine::ReadFile(data.DatabasePath());
        ASSERT_TRUE(bytes);
        ASSERT_GT(bytes->size(), 8192u);
        // With the header kept, the file still looks like SQLite from its start, so the damage has
        // to be found in the later pages.
        std::fill(bytes->begin() + (c.keepHeader ? 4096 : 0), bytes->end(), '\x5a');
        ASSERT_TRUE(engine::WriteFileAtomically(data.DatabasePath(), *bytes));

        {
            engine::LogCapture capture;
            Db().ExecuteUpdate("create table kv (k text primary key, v text)");
            Store("new", "1");
            EXPECT_EQ(StoredValue("new"), "1");
            EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "is damaged"));
        }
        const auto aside = data.DatabasePath().string() + ".corrupt-20200101-000000";
        // The copy set aside must equal the damaged file byte for byte.
        EXPECT_EQ(engine::ReadFile(aside), bytes);

        data.Restart();
        engine::LogCapture capture;
        // The second run must find the replacement healthy: the new row is there, the old ones are
        // gone and no error is logged again.
        EXPECT_EQ(StoredValue("new"), "1");
        EXPECT_EQ(StoredValue("old1"), "<none>");
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    }
}

TEST(SqliteDatabase, QueryKeepsColumnsWithoutRowsAndReadsEachStorageClass) {
    TempPlayerData data;
    Db().ExecuteUpdate("create table t (i integer, f real, s text, b blob, n text)");
    const auto empty = Db().ExecuteQuery("select i, s from t");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Columns, (std::vector<std::string>{"i", "s"}));
    EXPECT_TRUE(empty->Rows.empty());

    const std::vector<std::byte> blob{std::byte{0}, std::byte{0xff}};
    const DbValue row[] = {std::int32_t{-7}, 1.5, std::string("it's \xc3\xa9"), blob, DbValue()};
    Db().ExecuteUpdate("insert into t values (?,?,?,?,?)", row);
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give 1, a believable wrong value; the
    // checks below expect INT32_MAX instead. The empty blob x'' must come back as a blob and not
    // as null, or std::get would throw.
    Db().ExecuteUpdate("insert into t values (4294967297, 0, '', x'', null)");
    const auto table = Db().ExecuteQuery("select * from t");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Rows.size(), 2u);
    const DataRow& first = table->Rows[0];
    EXPECT_EQ(first.Int("i"), -7);
    EXPECT_EQ(std::get<double>(first["f"]), 1.5);
    EXPECT_EQ(first.Text("s"), "it's \xc3\xa9");
    EXPECT_EQ(std::get<std::vector<std::byte>>(first["b"]), blob);
    EXPECT_TRUE(first.IsNull("n"));
    // An unknown column name reads as null and does not raise.
    EXPECT_TRUE(first.IsNull("no such column"));
    // INTEGER is read in full; the 32-bit read pins it to the end of int32 instead of cutting it.
    EXPECT_EQ(table->Rows[1].Int64("i"), 4294967297);
    EXPECT_EQ(table->Rows[1].Int("i"), INT32_MAX);
    EXPECT_TRUE(std::get<std::vector<std::byte>>(table->Rows[1]["b"]).empty());
}

TEST(SqliteDatabase, ConstraintViolationRaisesWithTheExtendedCode) {
    TempPlayerData data;
    Db().ExecuteUpdate("create table kv (k text not null unique, v text)");
    Db().ExecuteUpdate("insert into kv values ('a', '1')");
    try {
        Db().ExecuteUpdate("insert into kv values ('a', '2')");
        FAIL() << "no exception";
    } catch (const SqliteException& error) {
        // The extended code holds the primary one in its low byte: 2067 = 8 * 256 + 19. The
        // message shows both.
        EXPECT_EQ(error.ErrorCode(), 2067);  // SQLITE_CONSTRAINT_UNIQUE
        EXPECT_EQ(std::string(error.what()),
                  "Could not execute SQL statement.(19) ErrorCode:2067(ErrorCode:2067)");
    }
    // A statement that raised is still counted as failed.
    EXPECT_EQ(Db().FailedStatements(), 1);
}

TEST(SqliteDatabase, PrepareFailureNamesTheStatement) {
    TempPlayerData data;
    try {
        (void)Db().ExecuteQuery("select * from missing_table");
        FAIL() << "no exception";
    } catch (const SqliteException& error) {
        EXPECT_EQ(error.ErrorCode(), 1);
        EXPECT_EQ(
            std::string(error.what()),
            "no such table: missing_table FullQuery=|select * from missing_table|(ErrorCode:1)");
    }
}

TEST(SqliteDatabase, OnlyTheFirstStatementOfATextRuns) {
    TempPlayerData data;
    Db().ExecuteUpdate("create table a (x integer); create table b (x integer)");
    const auto tables =
        Db().ExecuteQuery("select name from sqlite_master where name in ('a', 'b')");
    ASSERT_TRUE(tables);
    // Only a exists: the text after the first semicolon is dropped without an error.
    ASSERT_EQ(tables->Rows.size(), 1u);
    EXPECT_EQ(tables->Rows[0].Text("name"), "a");
}

}  // namespace
}  // namespace persistence
