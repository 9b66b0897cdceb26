/*
 * Owns the run's single database object and passes statements to it, counting those that raise
 * before handing the exception on.
 */
#include "persistence/db/database_manager.h"

#include "engine/storage/paths.h"
#include "engine/util/lazy_instance.h"
#include "persistence/db/sqlite_exception.h"

#include <memory>

namespace persistence {
namespace {
std::filesystem::path& StoredFullDbPath() {
    static std::filesystem::path path;
    return path;
}
}  // namespace

DatabaseManager& DatabaseManager::Instance() {
    return engine::LazyInstance<DatabaseManager>::Get([] {
        // Must precede construction, because the constructor reads this path. It lives outside the
        // instance, so it is empty before the first Instance() and outlasts ResetInstance().
        StoredFullDbPath() = engine::Paths::DataDir() / DbName;
        return std::make_unique<DatabaseManager>();
    });
}

void DatabaseManager::ResetInstance() {
    engine::LazyInstance<DatabaseManager>::Reset();
}

const std::filesystem::path& DatabaseManager::FullDbPath() {
    return StoredFullDbPath();
}

DatabaseManager::DatabaseManager() : _database(DbName, StoredFullDbPath()) {}

bool DatabaseManager::ExecuteUpdate(std::string_view sql, std::span<const DbValue> parameters) {
    try {
        return _database.ExecuteUpdate(sql, parameters);
    } catch (const SqliteException&) {
        // Comparing the count before and after a group of statements reveals a failure even if the
        // exception was caught in between. A false return is not counted.
        ++_failedStatements;
        throw;
    }
}

std::optional<DataTable> DatabaseManager::ExecuteQuery(std::string_view sql,
                                                       std::span<const DbValue> parameters) {
    try {
        return _database.ExecuteQuery(sql, parameters);
    } catch (const SqliteException&) {
        ++_failedStatements;
        throw;
    }
}

void DatabaseManager::Close() {
    _database.Close();
}

}  // namespace persistence
