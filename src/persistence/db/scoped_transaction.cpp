/*
 * Wraps BEGIN, COMMIT and ROLLBACK so that leaving a scope early undoes its statements. One flag
 * tracks whether a transaction is open, and SqliteException is logged here, not passed on.
 */
#include "persistence/db/scoped_transaction.h"

#include "engine/util/log.h"
#include "persistence/db/database_manager.h"
#include "persistence/db/sqlite_exception.h"

namespace persistence {

ScopedTransaction::ScopedTransaction(DatabaseManager& database) : _database(database) {
    try {
        // IMMEDIATE takes the write lock now, not at the first write.
        _active = _database.ExecuteUpdate("BEGIN IMMEDIATE");
    } catch (const SqliteException& error) {
        engine::LogError("database: cannot begin a transaction: ", error.what());
    }
}

ScopedTransaction::~ScopedTransaction() {
    Rollback();
}

bool ScopedTransaction::Commit() {
    if (!_active) return false;
    try {
        _database.ExecuteUpdate("COMMIT");
        // Cleared once COMMIT succeeds, so the destructor's rollback does nothing. Kept changes
        // come after it because StoreKeptChanges refuses while a transaction is open.
        _active = false;
        // A save is the moment to store what an earlier failed write left in memory.
        (void)_database.StoreKeptChanges();
        return true;
    } catch (const SqliteException& error) {
        engine::LogError("database: commit failed, rolling back: ", error.what());
        Rollback();
        return false;
    }
}

void ScopedTransaction::Rollback() {
    if (!_active) return;
    // Cleared first, so a failed ROLLBACK is not tried again by the destructor.
    _active = false;
    try {
        _database.ExecuteUpdate("ROLLBACK");
    } catch (const SqliteException& error) {
        engine::LogError("database: rollback failed: ", error.what());
    }
}

}  // namespace persistence
