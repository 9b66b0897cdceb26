#pragma once
#include "persistence/inventory_item_type.h"

namespace persistence {

class InventoryDao;

// An item type and an amount.
struct InventoryItem final {
    InventoryItemType ItemType = InventoryItemType::None;
    int Amount = 0;
};

// The player's stock per item type (table "Cache"), with the coin count kept in memory for the
// map's coin display. Every change is written at once.
class InventoryHelper final {
public:
    static constexpr int DEFAULT_USER_COINS = 300;
    static constexpr int DEFAULT_USER_LIFE = 5;

    static InventoryHelper& Instance();
    static void ResetInstance();

    InventoryHelper();

    // 0 when the type has no row.
    [[nodiscard]] int GetItemAmount(InventoryItemType type);
    // Adds a positive amount (coins also count toward the coin achievement); returns the total.
    int AddItemAmount(InventoryItemType type, int amount);
    // Stores the absolute amount, marked unsynced when `nonSynced` is set, synced otherwise.
    void SetItemAmount(InventoryItemType type, int amount, bool nonSynced);
    // False, changing nothing, when the stock is short or the amount is negative.
    bool SpendItemIfPossible(InventoryItemType type, int amount);
    // 300 coins and 5 lives where their rows are missing; run at every start.
    void SetInitialValues();

    [[nodiscard]] bool IsSynced(InventoryItemType type);
    [[nodiscard]] bool AreThereUnsyncedItems();
    void MarkInventoriesAsSynced();
    // Deletes every row.
    void Reset();

    [[nodiscard]] int CachedCoin() const { return _cachedCoin; }
    // Coins counted but not yet shown: the map shows CachedCoin - DelayedCoins.
    [[nodiscard]] int DelayedCoins() const { return _delayedCoins; }
    void SetDelayedCoins(int coins) { _delayedCoins = coins; }
    // Reads the coin count from the table again.
    void ReloadCachedCoin();

private:
    InventoryDao& _dao;
    int _cachedCoin = 0;
    int _delayedCoins = 0;
};

}  // namespace persistence
