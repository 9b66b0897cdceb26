#include "persistence/db/statement_cache.h"

#include "persistence/db/sqlite_exception.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace persistence {
namespace {
// The game's texts are a few dozen; a caller building texts from data must not grow it forever.
constexpr std::size_t kMaxStatements = 128;
}  // namespace

void StatementCache::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StatementCache::~StatementCache() {
    Clear();
}

sqlite3_stmt& StatementCache::Prepared(sqlite3* connection, std::string_view sql) {
    if (const auto it = _statements.find(sql); it != _statements.end()) return *it->second;
    if (_statements.size() >= kMaxStatements) Clear();
    sqlite3_stmt* raw = nullptr;
    // Only the first statement of the text runs: the tail is not read.
    const int result =
        sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, Finalizer> statement(raw);
    if (result != SQLITE_OK) {
        throw SqliteException(result,
                              fmt::format("{} FullQuery=|{}|", sqlite3_errmsg(connection), sql));
    }
    if (!statement) {
        // A text of blanks or comments prepares to nothing; it is not worth a slot.
        throw SqliteException(SQLITE_MISUSE, fmt::format("Empty statement FullQuery=|{}|", sql));
    }
    return *_statements.emplace(std::string(sql), std::move(statement)).first->second;
}

void StatementCache::Clear() {
    _statements.clear();
}

}  // namespace persistence
