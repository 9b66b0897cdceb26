#pragma once
#include "persistence/tables/inventory_item_type.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace persistence {

class InventoryDao;
struct InventoryItemEntity;

// An item type and an amount.
struct InventoryItem final {
    InventoryItemType ItemType = InventoryItemType::None;
    std::int64_t Amount = 0;
};

// The player's stock per item type (table "Cache"), with the coin count kept in memory for the
// map's coin display. Every change is written at once; a change that cannot be stored changes
// nothing, the cached count included. Amounts are 64-bit: coins may take the whole range.
class InventoryHelper final {
public:
    static constexpr int DEFAULT_USER_COINS = 300;
    static constexpr int DEFAULT_USER_LIFE = 5;

    static InventoryHelper& Instance();
    static void ResetInstance();

    InventoryHelper();

    // 0 when the type has no row.
    [[nodiscard]] std::int64_t GetItemAmount(InventoryItemType type);
    // Adds a positive amount, stopping at the end of the item's range (stored coins also count
    // toward the coin achievement); returns the stored total.
    std::int64_t AddItemAmount(InventoryItemType type, std::int64_t amount);
    // Stores the absolute amount, marked unsynced when `nonSynced` is set, synced otherwise; true
    // when stored.
    bool SetItemAmount(InventoryItemType type, std::int64_t amount, bool nonSynced);
    // False, changing nothing, when the stock is short, the amount is negative or the spend
    // cannot be stored.
    bool SpendItemIfPossible(InventoryItemType type, std::int64_t amount);
    // 300 coins and 5 lives where their rows are missing; run at every start.
    void SetInitialValues();

    [[nodiscard]] bool IsSynced(InventoryItemType type);
    [[nodiscard]] bool AreThereUnsyncedItems();
    bool MarkInventoriesAsSynced();
    // Deletes every row.
    void Reset();

    [[nodiscard]] std::int64_t CachedCoin() const { return _cachedCoin; }
    // Coins counted but not yet shown: the map shows CachedCoin - DelayedCoins.
    [[nodiscard]] std::int64_t DelayedCoins() const { return _delayedCoins; }
    void SetDelayedCoins(std::int64_t coins);
    // Reads the coin count from the table again.
    void ReloadCachedCoin();
    // `listener` runs after each change of CachedCoin - DelayedCoins for as long as the caller
    // keeps the returned token, so a display shows it in the frame it happened.
    [[nodiscard]] std::shared_ptr<const std::function<void()>> WatchShownCoins(
        std::function<void()> listener);

private:
    // Writes the row with its new amount; the coin cache follows only a stored write.
    bool Store(InventoryItemEntity& entity, std::int64_t amount, std::int32_t synced);
    void SetCachedCoin(std::int64_t coins);
    void TellShownCoins();

    InventoryDao& _dao;
    std::int64_t _cachedCoin = 0;
    std::int64_t _delayedCoins = 0;
    std::vector<std::weak_ptr<const std::function<void()>>> _shownCoinsWatchers;
};

}  // namespace persistence
