#pragma once
#include "persistence/db/data_folder_lock.h"
#include "persistence/db/data_table.h"
#include "persistence/db/statement_cache.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;

namespace persistence {

// One connection to the player's database file, opened on the first statement and reopened after
// Close. The constructor locks the file for this process and places it on first run by copying
// the packed database; the run's first open checks it and sets a damaged one aside. Statements
// are prepared once per connection and kept until Close; errors raise SqliteException.
class SqliteDatabase final {
public:
    static constexpr int SqliteOk = 0;
    static constexpr int SqliteRow = 100;
    static constexpr int SqliteDone = 101;
    static constexpr int SqliteInteger = 1;
    static constexpr int SqliteFloat = 2;
    static constexpr int SqliteText = 3;
    static constexpr int SqliteBlob = 4;
    static constexpr int SqliteNull = 5;
    static constexpr int SqliteErrorNotOpened = -1;
    static constexpr int SqliteErrorAlreadyOpened = -2;

    // `dbName` is the file's name inside the packed assets folder; `pathDb` the private copy.
    SqliteDatabase(std::string_view dbName, std::filesystem::path pathDb);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void Open(const std::filesystem::path& path);
    // Runs a statement that returns no rows; false when storage is unusable and nothing ran.
    bool ExecuteUpdate(std::string_view sql, std::span<const DbValue> parameters = {});
    // Runs a statement and collects every row; none when storage is unusable.
    [[nodiscard]] std::optional<DataTable> ExecuteQuery(std::string_view sql,
                                                        std::span<const DbValue> parameters = {});
    // Harmless while closed; the next statement reopens the connection.
    void Close();

    [[nodiscard]] bool IsConnectionOpen() const { return _isConnectionOpen; }
    // False when the private file could not be placed or another process holds it: every
    // statement is then skipped.
    [[nodiscard]] bool CanExecute() const { return _canExQuery; }
    // The row id of the latest successful INSERT on this connection.
    [[nodiscard]] std::int64_t LastInsertRowId() const;
    // Rows changed by the latest INSERT, UPDATE or DELETE on this connection.
    [[nodiscard]] int Changes() const;

private:
    void PlaceFirstRunCopy();
    void EnsureOpen();
    void ReplaceDamagedFile(std::string_view damage);
    void UseWriteAheadLog();

    std::string _dbName;
    bool _canExQuery = true;
    std::filesystem::path _pathDb;
    std::optional<DataFolderLock> _lock;
    sqlite3* _connection = nullptr;
    bool _isConnectionOpen = false;
    bool _checkedThisRun = false;
    StatementCache _statements;
};

}  // namespace persistence
