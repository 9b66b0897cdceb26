/*
 * Each change reads a type's whole row through the DAO, edits it in memory and writes it back with
 * CreateOrUpdate. The coin count is a second copy of one row, so each path that alters Coins
 * assigns _cachedCoin too, after the DAO call. A new path that writes coins must do the same or
 * call ReloadCachedCoin.
 */
#include "persistence/inventory_helper.h"

#include <limits>

#include "persistence/achievement_utils.h"
#include "persistence/inventory_dao.h"
#include "persistence/lazy_instance.h"

namespace persistence {

InventoryHelper& InventoryHelper::Instance() {
    return LazyInstance<InventoryHelper>::Get();
}

void InventoryHelper::ResetInstance() {
    LazyInstance<InventoryHelper>::Reset();
}

InventoryHelper::InventoryHelper() : _dao(InventoryDao::Instance()) {
    ReloadCachedCoin();
}

void InventoryHelper::ReloadCachedCoin() {
    _cachedCoin = GetItemAmount(InventoryItemType::Coins);
}

int InventoryHelper::GetItemAmount(InventoryItemType type) {
    return _dao.GetInventoryItemCount(type);
}

int InventoryHelper::AddItemAmount(InventoryItemType type, int amount) {
    if (amount <= 0) return GetItemAmount(type);
    InventoryItemEntity entity = _dao.GetInventoryItemEntity(type);
    // Compares against the remaining room because adding first could overflow a signed int: with
    // amount 10, a stock above 2147483637 becomes 2147483647.
    const bool overflows = entity.Amount > std::numeric_limits<int>::max() - amount;
    entity.Amount = overflows ? std::numeric_limits<int>::max() : entity.Amount + amount;
    entity.Synced = 0;
    _dao.CreateOrUpdate(entity);
    if (type == InventoryItemType::Coins) {
        _cachedCoin = entity.Amount;
        // Counts the amount passed in, even when the stock was capped. SetItemAmount records
        // nothing, so the starting coins earn no progress.
        AchievementUtils::RecordAchieveFinish(AchievementType::Type_Earn_Coin, amount);
    }
    return entity.Amount;
}

void InventoryHelper::SetItemAmount(InventoryItemType type, int amount, bool nonSynced) {
    InventoryItemEntity entity = _dao.GetInventoryItemEntity(type);
    entity.Amount = amount;
    entity.Synced = nonSynced ? 0 : 1;
    _dao.CreateOrUpdate(entity);
    if (type == InventoryItemType::Coins) _cachedCoin = amount;
}

bool InventoryHelper::SpendItemIfPossible(InventoryItemType type, int amount) {
    if (amount < 0) return false;  // a negative spend would add stock
    InventoryItemEntity entity = _dao.GetInventoryItemEntity(type);
    // Spending the exact stock is allowed and leaves 0.
    if (entity.Amount < amount) return false;
    entity.Amount -= amount;
    entity.Synced = 0;
    _dao.CreateOrUpdate(entity);
    if (type == InventoryItemType::Coins) _cachedCoin = entity.Amount;
    return true;
}

void InventoryHelper::SetInitialValues() {
    // Tests for a row, not for a positive amount: a player who spent down to 0 coins keeps 0 at
    // the next start.
    if (!_dao.HasInventoryItemCount(InventoryItemType::Coins)) {
        SetItemAmount(InventoryItemType::Coins, DEFAULT_USER_COINS, true);
    }
    if (!_dao.HasInventoryItemCount(InventoryItemType::Life)) {
        SetItemAmount(InventoryItemType::Life, DEFAULT_USER_LIFE, true);
    }
}

bool InventoryHelper::IsSynced(InventoryItemType type) {
    return _dao.GetInventoryItemEntity(type).Synced == 1;
}

bool InventoryHelper::AreThereUnsyncedItems() {
    return _dao.AreThereUnsyncedItems();
}

void InventoryHelper::MarkInventoriesAsSynced() {
    _dao.MarkInventoriesAsSynced();
}

void InventoryHelper::Reset() {
    _dao.RemoveAll();
    // With the rows gone, this brings the cached count to 0 until coins are written again.
    ReloadCachedCoin();
}

}  // namespace persistence
