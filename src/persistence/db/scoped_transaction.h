#pragma once

namespace persistence {

class DatabaseManager;

// One transaction on the run's database: begun on construction, rolled back on destruction unless
// committed. A failed begin leaves it inactive and the statements run one by one.
class ScopedTransaction final {
public:
    explicit ScopedTransaction(DatabaseManager& database);
    ~ScopedTransaction();
    ScopedTransaction(const ScopedTransaction&) = delete;
    ScopedTransaction& operator=(const ScopedTransaction&) = delete;

    [[nodiscard]] bool IsActive() const { return _active; }
    // True when the changes are stored.
    bool Commit();
    void Rollback();

private:
    DatabaseManager& _database;
    bool _active = false;
};

}  // namespace persistence
