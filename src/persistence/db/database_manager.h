#pragma once
#include "persistence/db/data_table.h"
#include "persistence/db/sqlite_database.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace persistence {

// The run's one database ("fenno_game_db.db" in the data folder). Making the instance takes the
// data folder (a second game process on the same folder stores nothing) and places the file on
// first run; statements open the connection when it is closed. Statements raise
// SqliteException; callers above the entity layer never see it.
class DatabaseManager final {
public:
    static constexpr std::string_view DbName = "fenno_game_db.db";

    static DatabaseManager& Instance();
    // Closes and drops the instance; the next Instance() uses the current data folder again.
    static void ResetInstance();
    // The data folder joined with DbName, as set when the instance was made.
    [[nodiscard]] static const std::filesystem::path& FullDbPath();

    // Use Instance(); public so the instance can be made with make_unique.
    DatabaseManager();

    // Start-up calls this first so the file is in place before anything else touches it.
    void Init() {}

    bool ExecuteUpdate(std::string_view sql, std::span<const DbValue> parameters = {});
    [[nodiscard]] std::optional<DataTable> ExecuteQuery(std::string_view sql,
                                                        std::span<const DbValue> parameters = {});
    // Called on pause and quit; the next statement reopens the connection.
    void Close();
    // Stores what the run kept in memory after a failed write; true when nothing is left
    // unstored. Called at every save: pause, quit and a level's result.
    bool StoreKeptChanges() { return _database.StoreKeptChanges(); }

    [[nodiscard]] SqliteDatabase& Database() { return _database; }
    [[nodiscard]] std::int64_t LastInsertRowId() const { return _database.LastInsertRowId(); }
    [[nodiscard]] int Changes() const { return _database.Changes(); }
    // Statements that raised since the instance was made (lets a transaction see a failed step).
    [[nodiscard]] int FailedStatements() const { return _failedStatements; }
    // True the first time `what` is asked about in this run: one log line per odd row, however
    // often it is read.
    [[nodiscard]] bool FirstReportOf(const std::string& what) {
        return _reported.insert(what).second;
    }

private:
    SqliteDatabase _database;
    int _failedStatements = 0;
    std::set<std::string> _reported;
};

}  // namespace persistence
