#include "persistence/db/database_manager.h"

#include "engine/storage/paths.h"
#include "persistence/db/sqlite_exception.h"

#include <memory>

namespace persistence {
namespace {
std::unique_ptr<DatabaseManager>& Current() {
    static std::unique_ptr<DatabaseManager> instance;
    return instance;
}
std::filesystem::path& StoredFullDbPath() {
    static std::filesystem::path path;
    return path;
}
}  // namespace

DatabaseManager& DatabaseManager::Instance() {
    auto& instance = Current();
    if (!instance) {
        StoredFullDbPath() = engine::Paths::DataDir() / DbName;
        instance = std::make_unique<DatabaseManager>();
    }
    return *instance;
}

void DatabaseManager::ResetInstance() {
    Current().reset();
}

const std::filesystem::path& DatabaseManager::FullDbPath() {
    return StoredFullDbPath();
}

DatabaseManager::DatabaseManager() : _database(DbName, StoredFullDbPath()) {}

bool DatabaseManager::ExecuteUpdate(std::string_view sql, std::span<const DbValue> parameters) {
    try {
        return _database.ExecuteUpdate(sql, parameters);
    } catch (const SqliteException&) {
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
