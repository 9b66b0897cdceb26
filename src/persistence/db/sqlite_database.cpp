#include "persistence/db/sqlite_database.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "persistence/db/sqlite_exception.h"

namespace persistence {
namespace {

constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// An empty file is a valid (empty) database. Otherwise the header must be there and the file must
// hold whole pages, so a truncated or foreign packed file is never placed.
bool LooksLikeDatabase(std::string_view bytes) {
    if (bytes.empty()) return true;
    if (bytes.size() < 100 || bytes.substr(0, kSqliteHeader.size()) != kSqliteHeader) return false;
    const auto hi = static_cast<unsigned char>(bytes[16]);
    const auto lo = static_cast<unsigned char>(bytes[17]);
    std::size_t pageSize = (static_cast<std::size_t>(hi) << 8) | lo;
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return false;
    return bytes.size() % pageSize == 0;
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* connection, std::string_view sql, std::span<const DbValue> parameters) {
    sqlite3_stmt* raw = nullptr;
    // Only the first statement of the text runs: the tail is not read.
    const int result =
        sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    Statement statement(raw);
    if (result != SqliteDatabase::SqliteOk) {
        throw SqliteException(result,
                              fmt::format("{} FullQuery=|{}|", sqlite3_errmsg(connection), sql));
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const int bound = std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                    return sqlite3_bind_null(raw, index);
                } else if constexpr (std::is_same_v<V, std::int32_t>) {
                    return sqlite3_bind_int(raw, index, value);
                } else if constexpr (std::is_same_v<V, double>) {
                    return sqlite3_bind_double(raw, index, value);
                } else if constexpr (std::is_same_v<V, std::string>) {
                    return sqlite3_bind_text(raw, index, value.data(),
                                             static_cast<int>(value.size()), SQLITE_TRANSIENT);
                } else {
                    // A null pointer would bind NULL, so an empty blob is bound as a zero blob.
                    if (value.empty()) return sqlite3_bind_zeroblob(raw, index, 0);
                    return sqlite3_bind_blob(raw, index, value.data(),
                                             static_cast<int>(value.size()), SQLITE_TRANSIENT);
                }
            },
            parameters[i]);
        if (bound != SqliteDatabase::SqliteOk) {
            throw SqliteException(bound, fmt::format("Could not bind parameter {} of |{}|: {}",
                                                     index, sql, sqlite3_errmsg(connection)));
        }
    }
    return statement;
}

DbValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SqliteDatabase::SqliteInteger:
            return static_cast<std::int32_t>(sqlite3_column_int(statement, column));
        case SqliteDatabase::SqliteFloat:
            return sqlite3_column_double(statement, column);
        case SqliteDatabase::SqliteText: {
            const auto* text = sqlite3_column_text(statement, column);
            const int bytes = sqlite3_column_bytes(statement, column);
            return std::string(reinterpret_cast<const char*>(text),
                               static_cast<std::size_t>(bytes));
        }
        case SqliteDatabase::SqliteBlob: {
            const void* blob = sqlite3_column_blob(statement, column);
            const int bytes = sqlite3_column_bytes(statement, column);
            std::vector<std::byte> data(static_cast<std::size_t>(bytes));
            if (bytes > 0) std::memcpy(data.data(), blob, data.size());
            return data;
        }
        default:
            return std::monostate{};
    }
}

}  // namespace

SqliteDatabase::SqliteDatabase(std::string_view dbName, std::filesystem::path pathDb)
    : _pathDb(std::move(pathDb)) {
    PlaceFirstRunCopy(dbName);
}

SqliteDatabase::~SqliteDatabase() {
    Close();
}

void SqliteDatabase::PlaceFirstRunCopy(std::string_view dbName) {
    std::error_code error;
    if (std::filesystem::exists(_pathDb, error)) return;  // the stored database wins, always
    if (_pathDb.has_parent_path())
        std::filesystem::create_directories(_pathDb.parent_path(), error);
    if (error) {
        engine::LogError("database: cannot create the data folder ", _pathDb.parent_path().string(),
                         " (", error.message(), "); nothing will be stored this run");
        _canExQuery = false;
        return;
    }
    const std::filesystem::path source = engine::Paths::AssetsDir() / dbName;
    const auto bytes = engine::ReadFile(source);
    if (!bytes) {
        // The tables create themselves, so a fresh file keeps the game saving.
        engine::LogError("database: the packed database ", source.string(),
                         " is missing; starting a fresh database at ", _pathDb.string());
        return;
    }
    if (!LooksLikeDatabase(*bytes)) {
        engine::LogError("database: the packed database ", source.string(),
                         " is not a whole SQLite file; starting a fresh database at ",
                         _pathDb.string());
        return;
    }
    // Written beside the target and renamed over it, so a copy cut short is never opened later.
    if (!engine::WriteFileAtomically(_pathDb, *bytes)) {
        engine::LogError("database: cannot place ", _pathDb.string(),
                         "; nothing will be stored this run");
        _canExQuery = false;
    }
}

void SqliteDatabase::Open(const std::filesystem::path& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SqliteOk) {
        sqlite3_close_v2(connection);  // a failed open still hands out a handle
        throw SqliteException(result, "Could not open database file: " + path.string());
    }
    _connection = connection;
    _isConnectionOpen = true;
}

void SqliteDatabase::EnsureOpen() {
    if (!_isConnectionOpen) Open(_pathDb);
    if (!_isConnectionOpen) {
        throw SqliteException(SqliteErrorNotOpened, "SQLite database is not open.");
    }
}

bool SqliteDatabase::ExecuteUpdate(std::string_view sql, std::span<const DbValue> parameters) {
    if (!_canExQuery) return false;
    EnsureOpen();
    Statement statement = Prepare(_connection, sql, parameters);
    const int result = sqlite3_step(statement.get());
    if (result == SqliteDone) return true;
    const int extended = sqlite3_extended_errcode(_connection);
    statement.reset();
    throw SqliteException(extended, fmt::format("Could not execute SQL statement.({}) ErrorCode:{}",
                                                result, extended));
}

std::optional<DataTable> SqliteDatabase::ExecuteQuery(std::string_view sql,
                                                      std::span<const DbValue> parameters) {
    if (!_canExQuery) return std::nullopt;
    EnsureOpen();
    DataTable table;
    Statement statement = Prepare(_connection, sql, parameters);
    const int columns = sqlite3_column_count(statement.get());
    for (int i = 0; i < columns; ++i) {
        const char* name = sqlite3_column_name(statement.get(), i);
        table.Columns.emplace_back(name ? name : "");
    }
    while (sqlite3_step(statement.get()) == SqliteRow) {
        std::vector<DbValue> values;
        values.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i)
            values.push_back(ReadColumn(statement.get(), i));
        table.AddRow(std::move(values));
    }
    // An error during the steps is reported by finalize.
    const int finalized = sqlite3_finalize(statement.release());
    if (finalized != SqliteOk)
        throw SqliteException(finalized, "Could not finalize SQL statement.");
    return table;
}

void SqliteDatabase::Close() {
    if (_isConnectionOpen) sqlite3_close_v2(_connection);
    _connection = nullptr;
    _isConnectionOpen = false;
}

std::int64_t SqliteDatabase::LastInsertRowId() const {
    return _connection ? sqlite3_last_insert_rowid(_connection) : 0;
}

}  // namespace persistence
