/*
 * Follows item amounts through the inventory helper, the database behind it, the cached coin count
 * and the coin achievement, which must stay in step. At start-up the queued grants are applied
 * first, then starting amounts go only to items that have no row yet. Several tests restart the
 * data to see what was really stored. The failure tests make SQLite refuse writes and expect the
 * amounts, the cache and the queue to stay as they were.
 */
#include "persistence/player/inventory_helper.h"

#include "engine/storage/preferences.h"
#include "engine/util/log.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/cache_db_manger.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/player_state.h"
#include "persistence/tables/inventory_dao.h"

#include <gtest/gtest.h>

namespace persistence {
namespace {

using test::TempPlayerData;
using Type = InventoryItemType;

int CoinAchievement() {
    return AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Earn_Coin);
}

TEST(InventoryHelper, FreshInstallStartsWith300CoinsAndFiveLivesThatSurviveARestart) {
    TempPlayerData data;
    ApplyPendingGrantsAndInitialValues();
    auto& inventory = InventoryHelper::Instance();
    EXPECT_EQ(inventory.GetItemAmount(Type::Coins), 300);
    EXPECT_EQ(inventory.CachedCoin(), 300);
    EXPECT_EQ(LifeStatusHelper::Instance().CurrentLifeData().LivesCount, 5);
    EXPECT_EQ(inventory.GetItemAmount(Type::Hammer), 0);
    EXPECT_EQ(InventoryDao::Instance().CountAll(), 2);  // reading the hammer made no row

    // Leaves 300 - 120 = 180 coins and 5 - 1 = 4 lives, values that differ from the starting ones,
    // so a second fill would be noticed.
    inventory.SpendItemIfPossible(Type::Coins, 120);
    LifeStatusHelper::Instance().UseLife();
    data.Restart();
    ApplyPendingGrantsAndInitialValues();  // only fills what is missing
    EXPECT_EQ(InventoryHelper::Instance().CachedCoin(), 180);
    EXPECT_EQ(LifeStatusHelper::Instance().CurrentLifeData().LivesCount, 4);
}

TEST(InventoryHelper, AddingCountsCoinsTowardTheAchievement) {
    TempPlayerData data;
    ApplyPendingGrantsAndInitialValues();
    auto& inventory = InventoryHelper::Instance();
    // Zero and negative amounts change nothing and return the current stock, so adding cannot be
    // used to take items away. The 300 starting coins do not count toward the achievement either.
    EXPECT_EQ(inventory.AddItemAmount(Type::Coins, 0), 300);
    EXPECT_EQ(inventory.AddItemAmount(Type::Coins, -5), 300);
    EXPECT_EQ(CoinAchievement(), 0);

    EXPECT_EQ(inventory.AddItemAmount(Type::Coins, 35), 335);
    EXPECT_EQ(inventory.CachedCoin(), 335);
    EXPECT_EQ(CoinAchievement(), 35);
    // Only coins feed the achievement; three hammers leave it at 35. The new hammer row starts out
    // unsynced.
    EXPECT_EQ(inventory.AddItemAmount(Type::Hammer, 3), 3);
    EXPECT_EQ(CoinAchievement(), 35);
    EXPECT_FALSE(inventory.IsSynced(Type::Hammer));

    engine::Preferences::Reset();  // the progress was saved at once
    EXPECT_EQ(CoinAchievement(), 35);
}

TEST(InventoryHelper, SpendingNeedsEnoughStockAndANonNegativeAmount) {
    TempPlayerData data;
    auto& inventory = InventoryHelper::Instance();
    // Passing false stores the amount as already synced, so the unsynced mark at the end must come
    // from the spending.
    inventory.SetItemAmount(Type::Coins, 99, false);
    EXPECT_TRUE(inventory.IsSynced(Type::Coins));
    // The rows run in order on one player. Spending -50 must be refused, or it would raise 99 to
    // 149; spending 0 succeeds and changes nothing; 99 empties the stock, so even 1 is then
    // refused.
    const struct {
        int amount;
        bool spent;
        int left;
    } cases[] = {{100, false, 99}, {-50, false, 99}, {0, true, 99}, {99, true, 0}, {1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(inventory.SpendItemIfPossible(Type::Coins, c.amount), c.spent);
        EXPECT_EQ(inventory.GetItemAmount(Type::Coins), c.left);
        EXPECT_EQ(inventory.CachedCoin(), c.left);
    }
    EXPECT_FALSE(inventory.IsSynced(Type::Coins));
}

TEST(InventoryHelper, AWriteThatCannotBeStoredChangesNothing) {
    const struct {
        const char* name;
        const char* refuseWrites;  // run on the open connection
        const char* logged;
    } cases[] = {
        {"read-only database", "PRAGMA query_only=1", "ErrorCode:8"},
        {"write refused",
         "create trigger refuse before update on Cache begin "
         "select raise(abort, 'refused'); end",
         "ErrorCode:1811"},  // SQLITE_CONSTRAINT_TRIGGER
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempPlayerData data;
        // Must run before writes are refused: it creates the coin and life rows, and the trigger
        // stops only updates of existing rows.
        ApplyPendingGrantsAndInitialValues();
        auto& inventory = InventoryHelper::Instance();
        ASSERT_EQ(inventory.CachedCoin(), 300);
        ASSERT_TRUE(DatabaseManager::Instance().ExecuteUpdate(c.refuseWrites));

        engine::LogCapture capture;
        EXPECT_FALSE(inventory.SpendItemIfPossible(Type::Coins, 100));
        // The cached count may change only after the database has accepted the write; otherwise it
        // would show 200 here.
        EXPECT_EQ(inventory.CachedCoin(), 300);
        // A failed add returns the old amount and records no achievement progress.
        EXPECT_EQ(inventory.AddItemAmount(Type::Coins, 50), 300);
        EXPECT_EQ(inventory.CachedCoin(), 300);
        EXPECT_EQ(CoinAchievement(), 0);
        EXPECT_FALSE(inventory.SetItemAmount(Type::Coins, 7, true));
        EXPECT_EQ(inventory.CachedCoin(), 300);
        EXPECT_FALSE(LifeStatusHelper::Instance().UseLife());
        EXPECT_EQ(LifeStatusHelper::Instance().CurrentLifeData().LivesCount, 5);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.logged));

        // Reads the amounts afresh after a restart, so a correct value in memory cannot hide a
        // wrong one in the database.
        data.Restart();
        EXPECT_EQ(InventoryHelper::Instance().GetItemAmount(Type::Coins), 300);
        EXPECT_EQ(InventoryHelper::Instance().GetItemAmount(Type::Life), 5);
    }
}

TEST(CacheDBManger, QueuedGrantsApplyOnceAtStartUp) {
    TempPlayerData data;
    auto& queue = CacheDBManger::Instance();
    queue.AddConsumableItem(Type::Life, 1);
    queue.AddConsumableItem(Type::Coins, 50);
    queue.AddConsumableItem(Type::Bomb, 2);
    // Gives the player a life row with 1, so the 5 lives below come from the queued grant and not
    // from the starting amounts.
    InventoryHelper::Instance().SetItemAmount(Type::Life, 1, true);

    ApplyPendingGrantsAndInitialValues();
    auto& inventory = InventoryHelper::Instance();
    EXPECT_EQ(LifeStatusHelper::Instance().CurrentLifeData().LivesCount, 5);  // refilled
    // The queued coins made the coin row, so the 300 starting coins are not added.
    EXPECT_EQ(inventory.GetItemAmount(Type::Coins), 50);
    EXPECT_EQ(inventory.GetItemAmount(Type::Bomb), 2);
    EXPECT_FALSE(queue.AreThereItemsToConsume());

    // A second start must not apply the grants again, or there would be 4 bombs.
    data.Restart();
    ApplyPendingGrantsAndInitialValues();
    EXPECT_EQ(InventoryHelper::Instance().GetItemAmount(Type::Bomb), 2);
}

TEST(CacheDBManger, AFailedGrantRollsTheWholeQueueBack) {
    TempPlayerData data;
    auto& queue = CacheDBManger::Instance();
    queue.AddConsumableItem(Type::Coins, 50);
    queue.AddConsumableItem(Type::Bomb, 2);
    auto& inventory = InventoryHelper::Instance();
    // Without the rollback the coin grant would leave 10 + 50 = 60, although the bombs failed.
    inventory.SetItemAmount(Type::Coins, 10, true);
    // Inventory writes now fail part-way through the queue.
    DatabaseManager::Instance().ExecuteUpdate(
        "create trigger no_bombs before insert on Cache when new.itemId = 6 "
        "begin select raise(abort, 'no bombs'); end");

    // Called directly so that the starting amounts play no part in the result.
    queue.ConsumeAll();
    EXPECT_EQ(inventory.GetItemAmount(Type::Coins), 10);
    EXPECT_EQ(inventory.CachedCoin(), 10);
    // Both grants stay queued, including the coins that could have been stored, so a later run can
    // apply them together.
    EXPECT_EQ(queue.GetItemsToConsume().size(), 2u);
}

}  // namespace
}  // namespace persistence
