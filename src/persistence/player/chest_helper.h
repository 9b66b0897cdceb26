#pragma once
#include "persistence/tables/inventory_item_type.h"

#include <string_view>
#include <vector>

namespace persistence {

class CacheSyncPropertiesDBManager;
class SimpleDbPropertyDao;

// One drawn chest reward.
struct ChestReward final {
    InventoryItemType type = InventoryItemType::None;
    int amount = 0;
    bool operator==(const ChestReward&) const = default;
};
// A chest's rewards in the order drawn; each item type appears at most once.
using ChestRewards = std::vector<ChestReward>;

// Rules and reward draws of the two chests: the level chest, due when the next level to play is a
// multiple of 10 and not yet claimed ("FennoGiftBox"), and the star chest, open from level 15.
// Draws use the engine's random source.
class ChestHelper final {
public:
    static constexpr std::string_view KeyGiftBox = "FennoGiftBox";
    static constexpr int StarChestCollectCount = 20;

    static ChestHelper& Instance();
    static void ResetInstance();

    // Deletes the keys an older star chest left behind.
    ChestHelper();

    [[nodiscard]] bool StarChestAvailable();
    // The level of the last claimed level chest; stores "0" when none is stored yet.
    int GetCurrentGiftBoxLevel();
    [[nodiscard]] bool UserHasPlimChest();
    // Marks the chest of the next level to play as claimed.
    void UpdateLevelPlimChestId();
    [[nodiscard]] bool IsPlimChestSynced();
    void Reset();

    // Coins, one special item and, from level 10, one booster.
    [[nodiscard]] ChestRewards GetLevelChestRewardsForLevel(int level);
    // Coins, one special item or booster, then lives up to five (or a second special item).
    [[nodiscard]] ChestRewards GetStarChestRewards();

    // Stars gathered toward the star chest in this run (not stored).
    int StarCollectCount = 0;
    bool StarChestConfirmationIsInProgress = false;

private:
    CacheSyncPropertiesDBManager& _daoSync;
    SimpleDbPropertyDao& _daoSimple;
};

}  // namespace persistence
