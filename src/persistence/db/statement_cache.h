#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace persistence {

// The prepared statements of one connection, keyed by their SQL text, so that a statement run
// again skips the parse. Statements belong to the connection: Clear must run before it closes.
class StatementCache final {
public:
    StatementCache() = default;
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The statement for the first statement of `sql`, prepared on first use; reset and without
    // bindings. Raises SqliteException when it cannot be prepared.
    [[nodiscard]] sqlite3_stmt& Prepared(sqlite3* connection, std::string_view sql);
    void Clear();

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalizer>, TextHash,
                       std::equal_to<>>
        _statements;
};

}  // namespace persistence
