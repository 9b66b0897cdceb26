/*
 * Reads and changes the player's stock through InventoryDao and keeps a copy of the coin count for
 * display. Adding, spending and setting each read the row, work out the new amount and pass it to
 * Store, the one place that writes the row and then updates the coin copy. A change of that copy
 * or of the delayed coins runs the watchers, which live only as long as their callers hold the
 * token.
 */
#include "persistence/player/inventory_helper.h"

#include "engine/util/lazy_instance.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/tables/inventory_dao.h"
#include "persistence/tables/saturating.h"
#include "persistence/tables/stored_range.h"

#include <utility>

namespace persistence {

InventoryHelper& InventoryHelper::Instance() {
    return engine::LazyInstance<InventoryHelper>::Get();
}

void InventoryHelper::ResetInstance() {
    engine::LazyInstance<InventoryHelper>::Reset();
}

InventoryHelper::InventoryHelper() : _dao(InventoryDao::Instance()) {
    ReloadCachedCoin();
}

void InventoryHelper::ReloadCachedCoin() {
    SetCachedCoin(GetItemAmount(InventoryItemType::Coins));
}

void InventoryHelper::SetCachedCoin(std::int64_t coins) {
    // An unchanged count wakes no listener, so reloading or storing the same amount costs no
    // redraw.
    if (coins == _cachedCoin) return;
    _cachedCoin = coins;
    TellShownCoins();
}

void InventoryHelper::SetDelayedCoins(std::int64_t coins) {
    if (coins == _delayedCoins) return;
    _delayedCoins = coins;
    TellShownCoins();
}

std::shared_ptr<const std::function<void()>> InventoryHelper::WatchShownCoins(
    std::function<void()> listener) {
    auto token = std::make_shared<const std::function<void()>>(std::move(listener));
    // Ended watches are cleared out here, when a new one is added; until then TellShownCoins just
    // skips them.
    std::erase_if(_shownCoinsWatchers, [](const auto& watcher) { return watcher.expired(); });
    _shownCoinsWatchers.push_back(token);
    return token;
}

void InventoryHelper::TellShownCoins() {
    // A listener may start or drop a watch: walk a copy.
    const std::vector<std::weak_ptr<const std::function<void()>>> watchers = _shownCoinsWatchers;
    for (const auto& watcher : watchers) {
        // The locked pointer keeps the listener alive while it runs, even if it drops its own
        // token. A watch dropped by an earlier listener in this round is no longer called.
        if (const auto listener = watcher.lock()) (*listener)();
    }
}

std::int64_t InventoryHelper::GetItemAmount(InventoryItemType type) {
    return _dao.GetInventoryItemCount(type);
}

std::int64_t InventoryHelper::AddItemAmount(InventoryItemType type, std::int64_t amount) {
    if (amount <= 0) return GetItemAmount(type);
    auto entity = _dao.ReadInventoryItemEntity(type);
    if (!entity) return GetItemAmount(type);
    const std::int64_t before = entity->Amount;
    const std::int64_t ceiling =
        type == InventoryItemType::Coins ? kMaxStoredCoins : kMaxStoredCount;
    // Compares with the room left instead of adding first, so the sum cannot overflow: with 5
    // below the ceiling, adding 20 stores the ceiling.
    const std::int64_t total = amount > ceiling - before ? ceiling : before + amount;
    // Store has already changed the entity when a write fails, so the old total must come from
    // `before`.
    if (!Store(*entity, total, 0)) return before;
    // Reached only after a stored write. Coins set through SetItemAmount do not count as earned.
    if (type == InventoryItemType::Coins) {
        AchievementUtils::RecordAchieveFinish(AchievementType::Type_Earn_Coin, ClampToInt(amount));
    }
    return entity->Amount;
}

bool InventoryHelper::SetItemAmount(InventoryItemType type, std::int64_t amount, bool nonSynced) {
    auto entity = _dao.ReadInventoryItemEntity(type);
    // The flag is turned round: `nonSynced` true is stored as Synced 0.
    return entity && Store(*entity, amount, nonSynced ? 0 : 1);
}

bool InventoryHelper::SpendItemIfPossible(InventoryItemType type, std::int64_t amount) {
    if (amount < 0) return false;  // a negative spend would add stock
    auto entity = _dao.ReadInventoryItemEntity(type);
    // Spending the whole stock is allowed: 300 of 300 leaves 0.
    if (!entity || entity->Amount < amount) return false;
    return Store(*entity, entity->Amount - amount, 0);
}

bool InventoryHelper::Store(InventoryItemEntity& entity, std::int64_t amount, std::int32_t synced) {
    entity.Amount = amount;
    entity.Synced = synced;
    if (!_dao.CreateOrUpdate(entity)) return false;
    if (entity.ItemId == static_cast<std::int32_t>(InventoryItemType::Coins)) SetCachedCoin(amount);
    return true;
}

void InventoryHelper::SetInitialValues() {
    // Tests for the row, not the amount, so a player who has spent everything keeps 0 and gets no
    // second starting stock.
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

bool InventoryHelper::MarkInventoriesAsSynced() {
    return _dao.MarkInventoriesAsSynced();
}

void InventoryHelper::Reset() {
    _dao.RemoveAll();
    // Without this the display would go on showing the deleted coins.
    ReloadCachedCoin();
}

}  // namespace persistence
