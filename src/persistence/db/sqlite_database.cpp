#include "persistence/db/sqlite_database.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"
#include "persistence/db/sqlite_exception.h"
#include "persistence/db/table_schemas.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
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
                } else if constexpr (std::is_same_v<V, std::int64_t>) {
                    return sqlite3_bind_int64(raw, index, value);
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
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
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

// A step that failed for want of space or a working disk: the statement is sound, the file
// cannot take it. A refusal (a constraint, a read-only connection) is not one.
bool IsWriteFailure(int extended) {
    const int primary = extended & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
}

// A connection to a fresh database in memory holding a copy of `source`, or null.
sqlite3* CopyIntoMemory(sqlite3* source) {
    sqlite3* memory = nullptr;
    if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(memory);
        return nullptr;
    }
    if (source == nullptr) return memory;
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main");
    const int stepped = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
    const int finished = backup ? sqlite3_backup_finish(backup) : SQLITE_ERROR;
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        sqlite3_close_v2(memory);
        return nullptr;
    }
    return memory;
}

// Copies every page of `source` over `target` in one write transaction of the target: on any
// failure the target keeps what it had. None when done, else why not.
std::optional<std::string> CopyOver(sqlite3* target, sqlite3* source) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (backup == nullptr) return sqlite3_errmsg(target);
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped == SQLITE_DONE) return std::nullopt;
    return sqlite3_errstr(stepped);
}

// The path as an SQLite URI ("file:" plus the path, with the characters a URI gives meaning
// escaped).
std::string FileUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri;
}

// The file opened only for reading, or null. With no log beside it (it was closed cleanly) the
// file holds everything and is read as immutable, which touches nothing in the folder. A log
// needs its shared-memory file to be read: when the folder cannot hold one, the file is read
// without the log.
sqlite3* OpenForReading(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path log = path.string() + "-wal";
    const bool hasLog =
        std::filesystem::exists(log, error) && std::filesystem::file_size(log, error) > 0 && !error;
    std::vector<std::string> names{FileUri(path) + "?immutable=1"};
    if (hasLog) names.insert(names.begin(), FileUri(path));
    for (const std::string& name : names) {
        sqlite3* connection = nullptr;
        if (sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr) == SQLITE_OK &&
            sqlite3_exec(connection, "select count(*) from sqlite_master", nullptr, nullptr,
                         nullptr) == SQLITE_OK) {
            return connection;
        }
        sqlite3_close_v2(connection);
    }
    return nullptr;
}

// The column names of `table` in order, empty when the connection has no such table.
std::vector<std::string> ColumnsOf(sqlite3* connection, std::string_view table) {
    std::vector<std::string> columns;
    sqlite3_stmt* raw = nullptr;
    const std::string sql = fmt::format("PRAGMA table_info(\"{}\")", table);
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &raw, nullptr) == SQLITE_OK) {
        while (sqlite3_step(raw) == SQLITE_ROW) {
            const auto* name = sqlite3_column_text(raw, 1);
            columns.emplace_back(name ? reinterpret_cast<const char*>(name) : "");
        }
    }
    sqlite3_finalize(raw);
    return columns;
}

struct TableShape {
    std::string name;
    std::vector<std::string> columns;
};

// The tables the game's CREATE texts make, read from a scratch database once.
const std::vector<TableShape>& ExpectedTables() {
    static const std::vector<TableShape> tables = [] {
        std::vector<TableShape> shapes;
        sqlite3* scratch = CopyIntoMemory(nullptr);
        for (const std::string_view create : schema::kCreateTexts) {
            sqlite3_exec(scratch, std::string(create).c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(scratch,
                           "select name from sqlite_master where type='table' and "
                           "name not like 'sqlite_%' order by rowid",
                           -1, &raw, nullptr);
        while (raw != nullptr && sqlite3_step(raw) == SQLITE_ROW) {
            shapes.push_back({reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), {}});
        }
        sqlite3_finalize(raw);
        for (TableShape& shape : shapes)
            shape.columns = ColumnsOf(scratch, shape.name);
        sqlite3_close_v2(scratch);
        return shapes;
    }();
    return tables;
}

// Why the file is not this game's file: a table of the game's with other columns. None when
// every such table it holds has the game's columns (a missing one is made on first use).
std::optional<std::string> SchemaMismatch(sqlite3* connection) {
    for (const TableShape& expected : ExpectedTables()) {
        const std::vector<std::string> columns = ColumnsOf(connection, expected.name);
        if (columns.empty() || columns == expected.columns) continue;
        return fmt::format("table {} has the columns ({}), not ({})", expected.name,
                           fmt::join(columns, ", "), fmt::join(expected.columns, ", "));
    }
    return std::nullopt;
}

}  // namespace

SqliteDatabase::SqliteDatabase(std::string_view dbName, std::filesystem::path pathDb)
    : _dbName(dbName), _pathDb(std::move(pathDb)) {
    // Decided before the first-run copy, so two processes starting together never both place it.
    switch (engine::DataFolder::Instance().GetAccess()) {
        case engine::DataFolder::Access::Writable:
            PlaceFirstRunCopy();
            return;
        case engine::DataFolder::Access::HeldByAnotherProcess:
            _canExQuery = false;
            return;
        case engine::DataFolder::Access::ReadOnly:
            _readOnly = true;
            return;
    }
}

SqliteDatabase::~SqliteDatabase() {
    CloseConnection();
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
        // The first statement opens (and makes) the file, or keeps the run in memory.
        engine::LogError("database: cannot place ", _pathDb.string());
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
        if (_readOnly) {
            OpenReadOnlyCopy();
            return;
        }
        Open(_pathDb);
        // A full disk can keep even reads from working (the log's shared memory cannot grow).
        const int readable = sqlite3_exec(_connection, "select count(*) from sqlite_master",
                                          nullptr, nullptr, nullptr);
        if (IsWriteFailure(readable) && KeepInMemory(readable)) return;
        if (!_checkedThisRun) {
            _checkedThisRun = true;
            if (auto damage = DamageOf(_connection)) {
                ReplaceDamagedFile(*damage);
            } else if (auto mismatch = SchemaMismatch(_connection)) {
                ReplaceDamagedFile(*mismatch);
            }
        }
        if (_isConnectionOpen) UseWriteAheadLog();
    }
    if (!_isConnectionOpen) {
        throw SqliteException(SqliteErrorNotOpened, "SQLite database is not open.");
    }
}

void SqliteDatabase::OpenReadOnlyCopy() {
    // The stored file when it can be read and is sound, else the packed one, else nothing: the
    // tables create themselves in memory.
    const std::filesystem::path packed = engine::Paths::AssetsDir() / _dbName;
    for (const std::filesystem::path& source : {_pathDb, packed}) {
        std::error_code error;
        if (!std::filesystem::exists(source, error)) continue;
        sqlite3* file = OpenForReading(source);
        sqlite3* memory = file ? CopyIntoMemory(file) : nullptr;
        sqlite3_close_v2(file);
        if (memory == nullptr) {
            engine::LogWarning("database: cannot read ", source.string());
            continue;
        }
        auto problem = DamageOf(memory);
        if (!problem) problem = SchemaMismatch(memory);
        if (problem) {
            engine::LogWarning("database: ", source.string(), " cannot be used (", *problem, ")");
            sqlite3_close_v2(memory);
            continue;
        }
        _connection = memory;
        break;
    }
    if (_connection == nullptr) _connection = CopyIntoMemory(nullptr);
    if (_connection == nullptr) {
        throw SqliteException(SqliteErrorNotOpened, "SQLite database is not open.");
    }
    _isConnectionOpen = true;
    _inMemory = true;
}

void SqliteDatabase::ReplaceDamagedFile(std::string_view damage) {
    CloseConnection();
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

SqliteDatabase::StepResult SqliteDatabase::Step(std::string_view sql,
                                                std::span<const DbValue> parameters,
                                                DataTable* rows) {
    sqlite3_stmt& statement = _statements.Prepared(_connection, sql);
    const ResetOnExit reset(statement);
    Bind(_connection, statement, sql, parameters);
    const int columns = sqlite3_column_count(&statement);
    if (rows != nullptr) {
        for (int i = 0; i < columns; ++i) {
            const char* name = sqlite3_column_name(&statement, i);
            rows->Columns.emplace_back(name ? name : "");
        }
    }
    int step = SqliteRow;
    while ((step = sqlite3_step(&statement)) == SqliteRow) {
        if (rows == nullptr) continue;
        std::vector<DbValue> values;
        values.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i)
            values.push_back(ReadColumn(&statement, i));
        rows->AddRow(std::move(values));
    }
    return {step, step == SqliteDone ? SqliteOk : sqlite3_extended_errcode(_connection)};
}

void SqliteDatabase::Journal(std::string_view sql, std::span<const DbValue> parameters) {
    if (_inMemory) return;
    if (sqlite3_get_autocommit(_connection) != 0) {
        _journal.clear();  // no transaction open: every statement so far is in the file
        return;
    }
    _journal.push_back({std::string(sql), {parameters.begin(), parameters.end()}});
}

bool SqliteDatabase::KeepInMemory(int failure) {
    // The file keeps its last committed state: the open transaction is undone there and redone
    // in memory, so that the statement that failed meets what it expects.
    if (sqlite3_get_autocommit(_connection) == 0) {
        sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    _statements.Clear();
    sqlite3* memory = CopyIntoMemory(_connection);
    if (memory == nullptr) {
        // The connection cannot read either: the file as it lies, without its log's changes in
        // shared memory.
        sqlite3* file = OpenForReading(_pathDb);
        memory = file ? CopyIntoMemory(file) : nullptr;
        sqlite3_close_v2(file);
    }
    if (memory == nullptr) return false;
    sqlite3_close_v2(_connection);
    _connection = memory;
    _inMemory = true;
    const std::vector<Statement> journal = std::move(_journal);
    _journal.clear();
    for (const Statement& statement : journal) {
        (void)Step(statement.sql, statement.parameters, nullptr);
    }
    engine::LogInfo("database: a write to ", _pathDb.string(), " failed (", sqlite3_errstr(failure),
                    "); the run goes on in memory");
    engine::DataFolder::Instance().ReportWriteFailure(_pathDb.filename().string());
    return true;
}

bool SqliteDatabase::StoreKeptChanges() {
    if (!_inMemory || _readOnly || !_isConnectionOpen) return !_inMemory;
    if (sqlite3_get_autocommit(_connection) == 0) return false;  // the transaction ends first
    sqlite3* file = nullptr;
    if (sqlite3_open_v2(_pathDb.c_str(), &file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SqliteOk) {
        engine::LogWarning("database: the progress kept in memory still cannot be stored: ",
                           sqlite3_errmsg(file));
        sqlite3_close_v2(file);
        return false;
    }
    sqlite3_busy_timeout(file, kBusyTimeoutMilliseconds);
    if (const auto failure = CopyOver(file, _connection)) {
        engine::LogWarning("database: the progress kept in memory still cannot be stored in ",
                           _pathDb.string(), ": ", *failure);
        sqlite3_close_v2(file);
        return false;
    }
    _statements.Clear();
    sqlite3_close_v2(_connection);
    _connection = file;
    _inMemory = false;
    engine::LogInfo("database: stored the progress kept in memory in ", _pathDb.string());
    return true;
}

bool SqliteDatabase::ExecuteUpdate(std::string_view sql, std::span<const DbValue> parameters) {
    if (!_canExQuery) return false;
    EnsureOpen();
    StepResult result;
    try {
        result = Step(sql, parameters, nullptr);
    } catch (const SqliteException& error) {
        // A statement that cannot even be prepared: the schema could not be read from the file.
        if (_inMemory || !IsWriteFailure(error.ErrorCode()) || !KeepInMemory(error.ErrorCode()))
            throw;
        return ExecuteUpdate(sql, parameters);
    }
    if (result.code == SqliteDone) {
        Journal(sql, parameters);
        return true;
    }
    if (!_inMemory && IsWriteFailure(result.extended) && KeepInMemory(result.extended)) {
        return ExecuteUpdate(sql, parameters);
    }
    throw SqliteException(result.extended,
                          fmt::format("Could not execute SQL statement.({}) ErrorCode:{}",
                                      result.code, result.extended));
}

std::optional<DataTable> SqliteDatabase::ExecuteQuery(std::string_view sql,
                                                      std::span<const DbValue> parameters) {
    if (!_canExQuery) return std::nullopt;
    EnsureOpen();
    DataTable table;
    StepResult result;
    try {
        result = Step(sql, parameters, &table);
    } catch (const SqliteException& error) {
        if (_inMemory || !IsWriteFailure(error.ErrorCode()) || !KeepInMemory(error.ErrorCode()))
            throw;
        return ExecuteQuery(sql, parameters);
    }
    if (result.code == SqliteDone) {
        Journal(sql, parameters);
        return table;
    }
    if (!_inMemory && IsWriteFailure(result.extended) && KeepInMemory(result.extended)) {
        return ExecuteQuery(sql, parameters);
    }
    // An error during the steps is what the statement's reset reports.
    throw SqliteException(result.code, "Could not finalize SQL statement.");
}

void SqliteDatabase::Close() {
    if (_inMemory) return;  // the copy holds what the file does not
    CloseConnection();
}

void SqliteDatabase::CloseConnection() {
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
