#pragma once
#include "persistence/tables/inventory_item_type.h"

#include <cstdint>

namespace persistence {

class InventoryDao;
struct InventoryItemEntity;

// An item type and an amount.
struct InventoryItem final {
    InventoryItemType ItemType = InventoryItemType::None;
    int Amount = 0;
};

// The player's stock per item type (table "Cache"), with the coin count kept in memory for the
// map's coin display. Every change is written at once; a change that cannot be stored changes
// nothing, the cached count included.
class InventoryHelper final {
public:
    static constexpr int DEFAULT_USER_COINS = 300;
    static constexpr int DEFAULT_USER_LIFE = 5;

    static InventoryHelper& Instance();
    static void ResetInstance();

    InventoryHelper();

    // 0 when the type has no row.
    [[nodiscard]] int GetItemAmount(InventoryItemType type);
    // Adds a positive amount, stopping at the largest int (stored coins also count toward the coin
    // achievement); returns the stored total.
    int AddItemAmount(InventoryItemType type, int amount);
    // Stores the absolute amount, marked unsynced when `nonSynced` is set, synced otherwise; true
    // when stored.
    bool SetItemAmount(InventoryItemType type, int amount, bool nonSynced);
    // False, changing nothing, when the stock is short, the amount is negative or the spend
    // cannot be stored.
    bool SpendItemIfPossible(InventoryItemType type, int amount);
    // 300 coins and 5 lives where their rows are missing; run at every start.
    void SetInitialValues();

    [[nodiscard]] bool IsSynced(InventoryItemType type);
    [[nodiscard]] bool AreThereUnsyncedItems();
    bool MarkInventoriesAsSynced();
    // Deletes every row.
    void Reset();

    [[nodiscard]] int CachedCoin() const { return _cachedCoin; }
    // Coins counted but not yet shown: the map shows CachedCoin - DelayedCoins.
    [[nodiscard]] int DelayedCoins() const { return _delayedCoins; }
    void SetDelayedCoins(int coins) { _delayedCoins = coins; }
    // Reads the coin count from the table again.
    void ReloadCachedCoin();

private:
    // Writes the row with its new amount; the coin cache follows only a stored write.
    bool Store(InventoryItemEntity& entity, int amount, std::int32_t synced);

    InventoryDao& _dao;
    int _cachedCoin = 0;
    int _delayedCoins = 0;
};

}  // namespace persistence
