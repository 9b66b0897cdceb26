/*
 * Runs the player state through start-up, pause, quit and reset by calling the singletons in a
 * fixed order. Queued grants are applied before the initial values, the lives backup is written
 * before the database closes, and reset works down from the helpers through the tables to the
 * database.
 */
#include "persistence/player_state.h"

#include "persistence/cache_db_manger.h"
#include "persistence/cache_operation_once_db_manager.h"
#include "persistence/cache_sync_properties_db_manager.h"
#include "persistence/chest_helper.h"
#include "persistence/db/database_manager.h"
#include "persistence/inventory_dao.h"
#include "persistence/inventory_helper.h"
#include "persistence/level_helper.h"
#include "persistence/life_status_helper.h"
#include "persistence/once_data_helper.h"
#include "persistence/player_state_hooks.h"
#include "persistence/remote_data_helper.h"
#include "persistence/simple_db_property_dao.h"
#include "persistence/user_settings.h"
#include "persistence/velmora_date_time.h"

namespace persistence {

void ApplyPendingGrantsAndInitialValues() {
    CacheDBManger& queue = CacheDBManger::Instance();
    if (queue.AreThereItemsToConsume()) queue.ConsumeAll();
    InventoryHelper::Instance().SetInitialValues();
}

// The backup is itself a database write, so it has to be finished before Close.
void SavePlayerStateForPause() {
    LifeStatusHelper::Instance().SaveBeforeFocus();
    DatabaseManager::Instance().Close();
}

void ClosePlayerStateForQuit() {
    DatabaseManager::Instance().Close();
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
    // The tables follow once the helpers that refer to them are gone.
    InventoryDao::ResetInstance();
    CacheSyncPropertiesDBManager::ResetInstance();
    CacheOperationOnceDBManager::ResetInstance();
    SimpleDbPropertyDao::ResetInstance();
    VelmoraDateTime::Reset();
    // Replaces the hooks with an empty set, so callbacks into the upper layers do not outlive the
    // state; they have to be set again before the next use that needs them.
    SetHooks({});
    DatabaseManager::ResetInstance();
}

}  // namespace persistence
