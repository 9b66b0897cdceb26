/*
 * Ties the player-state singletons to the life cycle of the app: start-up, pause, quit and full
 * reset. Pause and quit first write what is still held in memory, then store the kept changes and
 * close the database, so nothing here writes after the close. Reset drops the singletons from the
 * helpers down to the database, because the upper ones refer to the lower ones.
 */
#include "persistence/player/player_state.h"

#include "engine/util/log.h"
#include "persistence/clock/velmora_date_time.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/cache_db_manger.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/once_data_helper.h"
#include "persistence/player/remote_data_helper.h"
#include "persistence/player/user_settings.h"
#include "persistence/tables/cache_operation_once_db_manager.h"
#include "persistence/tables/cache_sync_properties_db_manager.h"
#include "persistence/tables/inventory_dao.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "persistence/upward/persistence_upward.h"

namespace persistence {

void ApplyPendingGrantsAndInitialValues() {
    CacheDBManger& queue = CacheDBManger::Instance();
    if (queue.AreThereItemsToConsume()) queue.ConsumeAll();
    InventoryHelper::Instance().SetInitialValues();
}

void SavePlayerStateForPause() {
    LifeStatusHelper::Instance().SaveBeforeFocus();
    DatabaseManager& database = DatabaseManager::Instance();
    (void)database.StoreKeptChanges();
    database.Close();
}

void ClosePlayerStateForQuit() {
    DatabaseManager& database = DatabaseManager::Instance();
    // Has to come before the kept changes are stored and the database is closed, since until now
    // this life may exist only in the cached count.
    LifeStatusHelper::Instance().StoreLifeOfWonLevel();
    // A read-only database cannot take the changes, so a failure is logged only where writing was
    // possible. The database is closed either way.
    if (!database.StoreKeptChanges() && !database.Database().IsReadOnly()) {
        engine::LogError("database: the progress of this run could not be stored in ",
                         DatabaseManager::FullDbPath().string());
    }
    database.Close();
}

void ResetPlayerState() {
    // Helpers hold references to the tables, so they go first.
    ChestHelper::ResetInstance();
    RemoteDataHelper::ResetInstance();
    UserSettings::ResetInstance();
    OnceDataHelper::ResetInstance();
    LevelHelper::ResetInstance();
    LifeStatusHelper::ResetInstance();
    InventoryHelper::ResetInstance();
    CacheDBManger::ResetInstance();
    // From here on the tables go; the helpers that refer to them are already gone.
    InventoryDao::ResetInstance();
    CacheSyncPropertiesDBManager::ResetInstance();
    CacheOperationOnceDBManager::ResetInstance();
    SimpleDbPropertyDao::ResetInstance();
    VelmoraDateTime::Reset();
    PersistenceUpward::Clear();
    // Last, after the helpers and tables that work on it.
    DatabaseManager::ResetInstance();
}

}  // namespace persistence
