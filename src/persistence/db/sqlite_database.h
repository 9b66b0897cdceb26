#pragma once
#include "persistence/db/data_table.h"
#include "persistence/db/statement_cache.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace persistence {

// One connection to the player's database file, opened on the first statement and reopened after
// Close. The constructor places the file on first run by copying the packed database, when this
// run may write the data folder; the run's first open checks it and sets a damaged one, or one
// with other tables, aside. Statements are prepared once per connection and kept until Close;
// errors raise SqliteException.
//
// When the file cannot take the player's progress, the run plays on a copy in memory: from the
// start in a read-only data folder (nothing is ever written there), or from the first write that
// fails for want of space or a working disk. Such kept changes are stored by StoreKeptChanges,
// which the game calls at every save; the data folder's notice tells the player meanwhile.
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
    // Harmless while closed; the next statement reopens the connection. A copy in memory stays:
    // it holds what the file does not.
    void Close();
    // Writes the changes kept in memory into the file, in one transaction, and goes back to the
    // file; true when nothing is left unstored. Waits for an open transaction to end.
    bool StoreKeptChanges();
    // True while the run plays on a copy in memory (read-only folder, or changes kept).
    [[nodiscard]] bool IsInMemory() const { return _inMemory; }
    // True when the data folder may not be written this run: nothing is ever stored.
    [[nodiscard]] bool IsReadOnly() const { return _readOnly; }

    [[nodiscard]] bool IsConnectionOpen() const { return _isConnectionOpen; }
    // False when another game process holds the data folder: every statement is then skipped.
    [[nodiscard]] bool CanExecute() const { return _canExQuery; }
    // The row id of the latest successful INSERT on this connection.
    [[nodiscard]] std::int64_t LastInsertRowId() const;
    // Rows changed by the latest INSERT, UPDATE or DELETE on this connection.
    [[nodiscard]] int Changes() const;

private:
    struct Statement {
        std::string sql;
        std::vector<DbValue> parameters;
    };
    struct StepResult {
        int code = 0;
        int extended = 0;
    };

    void PlaceFirstRunCopy();
    void EnsureOpen();
    void ReplaceDamagedFile(std::string_view damage);
    void UseWriteAheadLog();
    void OpenReadOnlyCopy();
    // Runs one statement on the open connection, handing each row to `row` (may be empty).
    StepResult Step(std::string_view sql, std::span<const DbValue> parameters, DataTable* rows);
    // After a successful statement: what a write failure later in the same transaction replays.
    void Journal(std::string_view sql, std::span<const DbValue> parameters);
    // The file failed a write: go on in memory from its last committed state plus the open
    // transaction's statements. False when even the copy could not be made.
    bool KeepInMemory(int failure);
    void CloseConnection();

    std::string _dbName;
    bool _canExQuery = true;
    bool _readOnly = false;  // the data folder may not be written this run
    bool _inMemory = false;
    std::filesystem::path _pathDb;
    sqlite3* _connection = nullptr;
    bool _isConnectionOpen = false;
    bool _checkedThisRun = false;
    std::vector<Statement> _journal;  // of the open transaction, while on the file
    StatementCache _statements;
};

}  // namespace persistence
