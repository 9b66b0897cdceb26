#include "persistence/db/sqlite_database.h"

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"
#include "persistence/db/sqlite_exception.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace persistence {
namespace {

constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};
// A statement meeting a lock waits this long before it fails. A second game process never opens
// the file (the lock file stops it), so only an outside tool can make the game wait.
constexpr int kBusyTimeoutMilliseconds = 1000;
constexpr std::string_view kLockFileSuffix = ".lock";
constexpr std::string_view kDamagedFileInfix = ".corrupt-";
// SQLite's companions of a database file in write-ahead mode.
constexpr std::array<std::string_view, 2> kCompanionSuffixes{"-wal", "-shm"};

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

// Binds every parameter in order (the first is "?1").
void Bind(sqlite3* connection, sqlite3_stmt& statement, std::string_view sql,
          std::span<const DbValue> parameters) {
    sqlite3_stmt* raw = &statement;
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
}

// A cached statement must be reset once its call is over, however it ends: one left mid-query
// keeps a read transaction open, and its bindings would leak into the next call.
class ResetOnExit final {
public:
    explicit ResetOnExit(sqlite3_stmt& statement) : _statement(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(&_statement);
        sqlite3_clear_bindings(&_statement);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt& _statement;
};

// Why a damaged file is judged so: the check's first row, or the error that stopped it. None when
// the file is sound, or when the check could not run for a reason that says nothing about the
// file (busy, out of memory).
std::optional<std::string> DamageOf(sqlite3* connection) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(connection, "PRAGMA quick_check", -1, &raw, nullptr);
    std::string firstRow;
    if (result == SQLITE_OK) {
        result = sqlite3_step(raw);
        if (result == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(raw, 0);
            firstRow = text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    const std::string message = sqlite3_errmsg(connection);
    sqlite3_finalize(raw);
    if (result == SQLITE_ROW) {
        if (firstRow == "ok") return std::nullopt;
        return firstRow;
    }
    const int primary = result & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return message;
    return std::nullopt;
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
    : _dbName(dbName), _pathDb(std::move(pathDb)) {
    std::error_code error;
    if (_pathDb.has_parent_path())
        std::filesystem::create_directories(_pathDb.parent_path(), error);
    if (error) {
        engine::LogError("database: cannot create the data folder ", _pathDb.parent_path().string(),
                         " (", error.message(), "); nothing will be stored this run");
        _canExQuery = false;
        return;
    }
    // Taken before the first-run copy, so two processes starting together never both place it.
    _lock.emplace(_pathDb.string() + std::string(kLockFileSuffix));
    switch (_lock->GetState()) {
        case DataFolderLock::State::Owned:
            break;
        case DataFolderLock::State::HeldByAnotherProcess:
            // Two writers would each take a locked read for "no row" and add rows twice.
            engine::LogError("database: another game process is using ",
                             _pathDb.parent_path().string(), "; nothing will be stored this run");
            _canExQuery = false;
            return;
        case DataFolderLock::State::Unavailable:
            // A folder that cannot hold a lock file cannot take writes from a second process
            // either; go on without it.
            engine::LogWarning("database: cannot lock ", _pathDb.string(),
                               std::string(kLockFileSuffix), ": ", std::strerror(errno));
            break;
    }
    PlaceFirstRunCopy();
}

SqliteDatabase::~SqliteDatabase() {
    Close();
}

void SqliteDatabase::PlaceFirstRunCopy() {
    std::error_code error;
    if (std::filesystem::exists(_pathDb, error)) return;  // the stored database wins, always
    const std::filesystem::path source = engine::Paths::AssetsDir() / _dbName;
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
        return;
    }
    _checkedThisRun = true;  // only a file that has been stored a while needs the check
}

void SqliteDatabase::Open(const std::filesystem::path& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SqliteOk) {
        sqlite3_close_v2(connection);  // a failed open still hands out a handle
        throw SqliteException(result, "Could not open database file: " + path.string());
    }
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    _connection = connection;
    _isConnectionOpen = true;
}

void SqliteDatabase::EnsureOpen() {
    if (!_isConnectionOpen) {
        Open(_pathDb);
        if (!_checkedThisRun) {
            _checkedThisRun = true;
            if (const auto damage = DamageOf(_connection)) ReplaceDamagedFile(*damage);
        }
        if (_isConnectionOpen) UseWriteAheadLog();
    }
    if (!_isConnectionOpen) {
        throw SqliteException(SqliteErrorNotOpened, "SQLite database is not open.");
    }
}

void SqliteDatabase::ReplaceDamagedFile(std::string_view damage) {
    Close();
    std::error_code error;
    const std::optional<std::filesystem::path> movedTo =
        engine::MoveAside(_pathDb, kDamagedFileInfix, error);
    if (!movedTo) {
        engine::LogError("database: ", _pathDb.string(), " is damaged (", damage,
                         ") and cannot be moved aside (", error.message(),
                         "); nothing will be stored this run");
        _canExQuery = false;
        return;
    }
    // A log left beside the damaged file belongs to it, never to the fresh copy.
    for (const std::string_view suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = _pathDb.string() + std::string(suffix);
        if (std::filesystem::exists(companion, error))
            std::filesystem::rename(companion, movedTo->string() + std::string(suffix), error);
    }
    engine::LogError("database: ", _pathDb.string(), " is damaged (", damage, "); moved it to ",
                     movedTo->string(), " and starting from a fresh copy");
    PlaceFirstRunCopy();
    if (_canExQuery) Open(_pathDb);
}

void SqliteDatabase::UseWriteAheadLog() {
    // Readers and the writer no longer block each other, and a commit is one append to the log
    // instead of a journal file made and removed. Kept in the file, so later opens find it set.
    char* message = nullptr;
    const int result =
        sqlite3_exec(_connection, "PRAGMA journal_mode=WAL", nullptr, nullptr, &message);
    if (result != SqliteOk) {
        engine::LogWarning("database: cannot use a write-ahead log for ", _pathDb.string(), ": ",
                           message ? message : sqlite3_errstr(result));
    }
    sqlite3_free(message);
}

bool SqliteDatabase::ExecuteUpdate(std::string_view sql, std::span<const DbValue> parameters) {
    if (!_canExQuery) return false;
    EnsureOpen();
    sqlite3_stmt& statement = _statements.Prepared(_connection, sql);
    const ResetOnExit reset(statement);
    Bind(_connection, statement, sql, parameters);
    const int result = sqlite3_step(&statement);
    if (result == SqliteDone) return true;
    const int extended = sqlite3_extended_errcode(_connection);
    throw SqliteException(extended, fmt::format("Could not execute SQL statement.({}) ErrorCode:{}",
                                                result, extended));
}

std::optional<DataTable> SqliteDatabase::ExecuteQuery(std::string_view sql,
                                                      std::span<const DbValue> parameters) {
    if (!_canExQuery) return std::nullopt;
    EnsureOpen();
    DataTable table;
    sqlite3_stmt& statement = _statements.Prepared(_connection, sql);
    const ResetOnExit reset(statement);
    Bind(_connection, statement, sql, parameters);
    const int columns = sqlite3_column_count(&statement);
    for (int i = 0; i < columns; ++i) {
        const char* name = sqlite3_column_name(&statement, i);
        table.Columns.emplace_back(name ? name : "");
    }
    int step = SqliteRow;
    while ((step = sqlite3_step(&statement)) == SqliteRow) {
        std::vector<DbValue> values;
        values.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i)
            values.push_back(ReadColumn(&statement, i));
        table.AddRow(std::move(values));
    }
    // An error during the steps is what the reset reports.
    if (step != SqliteDone) {
        throw SqliteException(sqlite3_reset(&statement), "Could not finalize SQL statement.");
    }
    return table;
}

void SqliteDatabase::Close() {
    _statements.Clear();  // statements must go before their connection
    if (_isConnectionOpen) sqlite3_close_v2(_connection);
    _connection = nullptr;
    _isConnectionOpen = false;
}

std::int64_t SqliteDatabase::LastInsertRowId() const {
    return _connection ? sqlite3_last_insert_rowid(_connection) : 0;
}

int SqliteDatabase::Changes() const {
    return _connection ? sqlite3_changes(_connection) : 0;
}

}  // namespace persistence
