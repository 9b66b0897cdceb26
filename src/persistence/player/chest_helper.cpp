/*
 * Decides when the two chests are due and draws their rewards. The level chest compares the next
 * level to play with the level stored under KeyGiftBox; UpdateLevelPlimChestId stores that next
 * level, which closes the chest until a later multiple of ten. The star chest depends on the
 * highest won level alone. The draw methods only return rewards: adding them to the stock and
 * marking the level chest claimed are separate steps for the caller.
 */
#include "persistence/player/chest_helper.h"

#include "engine/util/lazy_instance.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/game_levels.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/tables/cache_sync_properties_db_manager.h"
#include "persistence/tables/number_text.h"
#include "persistence/tables/simple_db_property_dao.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

namespace persistence {
namespace {

using Type = InventoryItemType;

constexpr std::array kOldStarChestKeys{std::string_view("StarChest_Available_Time"),
                                       std::string_view("StarChest_Old_Available_Time"),
                                       std::string_view("StarChest_Marked")};
constexpr int kLevelChestEvery = 10;
constexpr int kStarChestFromLevel = 15;
constexpr std::array kLevelChestCoins{10, 15, 20, 25, 30};
constexpr std::array kStarChestCoins{10, 15, 20};
constexpr std::array kSpecials{Type::Rocket, Type::Bomb, Type::DiscoBall};
// With fewer lives than this the star chest tops them up instead of a second special item.
constexpr int kStarChestLifeThreshold = 4;

// Boosters unlock at levels 10, 13, 17 and 20.
std::vector<Type> BoostersUpTo(int level) {
    // The hammer goes in whatever the level, so callers must deal with levels below 10 themselves.
    // The steps add up: level 18 gives hammer, boxing glove and anvil.
    std::vector<Type> boosters{Type::Hammer};
    if (level >= 13) boosters.push_back(Type::BoxingGlove);
    if (level >= 17) boosters.push_back(Type::Anvil);
    if (level >= 20) boosters.push_back(Type::Dice);
    return boosters;
}

std::vector<Type> LevelChestBoosters(int level) {
    return level < 10 ? std::vector<Type>{} : BoostersUpTo(level);
}

// As the level chest, except that below level 10 (out of reach: the star chest opens at 15) it
// offers the hammer and the boxing glove.
std::vector<Type> StarChestBoosters(int level) {
    if (level >= 10 && level <= 12) return {Type::Hammer};
    // Serves levels 13 to 16 as well as those below 10, so the test for 10 to 12 has to come
    // first.
    if (level <= 16) return {Type::Hammer, Type::BoxingGlove};
    return BoostersUpTo(level);
}

template <class T>
T Pick(const std::vector<T>& choices) {
    // The list must not be empty, as there would be no element to index. The size is passed as an
    // upper end that Range must not return.
    return choices[static_cast<std::size_t>(
        engine::Random().Range(0, static_cast<int>(choices.size())))];
}
}  // namespace

ChestHelper& ChestHelper::Instance() {
    return engine::LazyInstance<ChestHelper>::Get();
}

void ChestHelper::ResetInstance() {
    engine::LazyInstance<ChestHelper>::Reset();
}

// Both stores are kept by reference, so this object must not be used once either of them has been
// destroyed.
ChestHelper::ChestHelper()
    : _daoSync(CacheSyncPropertiesDBManager::Instance()),
      _daoSimple(SimpleDbPropertyDao::Instance()) {
    for (const std::string_view key : kOldStarChestKeys) {
        if (_daoSimple.FindValueByKey(key)) _daoSimple.DeleteByKey(key);
    }
}

bool ChestHelper::StarChestAvailable() {
    return LevelHelper::Instance().GetHighestLevelUserWon() >= kStarChestFromLevel;
}

int ChestHelper::GetCurrentGiftBoxLevel() {
    const auto stored = _daoSync.FindValueByKey(KeyGiftBox);
    if (!stored) {
        // Writing the default makes later calls find a row; it is stored with a sync flag of 0, as
        // a real claim is.
        _daoSync.UpdateOrCreateValueByKey(KeyGiftBox, "0", 0);
        return 0;
    }
    // Text that is not a number reads as 0, meaning no chest claimed yet, and the stored row is
    // left as it is.
    const auto level = ParseInt32(*stored);
    if (!level) {
        engine::LogWarning("ChestHelper: ", KeyGiftBox, " holds \"", *stored,
                           "\", not a level number; reading it as 0");
        return 0;
    }
    // The level after the highest won when the chest was claimed: 0 to one past the last level.
    // The map counts the next chest from it, which must not overflow.
    const int held = std::clamp(*level, 0, TOTAL_LEVEL_COUNT + 1);
    // Only the returned value is limited, not the row: a stored 900 reads as 451 and stays 900 in
    // the table.
    if (held != *level && DatabaseManager::Instance().FirstReportOf(std::string(KeyGiftBox))) {
        engine::LogWarning("ChestHelper: ", KeyGiftBox, " holds ", *level, ", outside 0..",
                           TOTAL_LEVEL_COUNT + 1, "; read as ", held);
    }
    return held;
}

bool ChestHelper::UserHasPlimChest() {
    const int next = LevelHelper::Instance().GetHighestLevelUserWon() + 1;
    // With level 19 as the highest won, next is 20: a stored 10 makes the chest due, and a stored
    // 20 means it is already claimed. Once level 20 is won, next is 21 and the test fails whatever
    // is stored.
    return next % kLevelChestEvery == 0 && GetCurrentGiftBoxLevel() < next;
}

void ChestHelper::UpdateLevelPlimChestId() {
    // Must be computed the same way as in UserHasPlimChest, and before another level is won;
    // otherwise a different level is marked as claimed.
    const int next = LevelHelper::Instance().GetHighestLevelUserWon() + 1;
    _daoSync.UpdateOrCreateValueByKey(KeyGiftBox, fmt::format("{}", next), 0);
}

bool ChestHelper::IsPlimChestSynced() {
    return _daoSync.IsKeySynced(KeyGiftBox);
}

void ChestHelper::Reset() {
    _daoSync.DeleteByKey(KeyGiftBox);
}

ChestRewards ChestHelper::GetLevelChestRewardsForLevel(int level) {
    ChestRewards rewards;
    rewards.push_back(
        {Type::Coins, Pick(std::vector<int>(kLevelChestCoins.begin(), kLevelChestCoins.end()))});
    rewards.push_back({Pick(std::vector<Type>(kSpecials.begin(), kSpecials.end())), 1});
    const std::vector<Type> boosters = LevelChestBoosters(level);
    // Below level 10 the list is empty and Pick may not be called, so the chest holds two rewards
    // instead of three.
    if (!boosters.empty()) rewards.push_back({Pick(boosters), 1});
    return rewards;
}

ChestRewards ChestHelper::GetStarChestRewards() {
    const int level = LevelHelper::Instance().GetHighestLevelUserWon();
    ChestRewards rewards;
    rewards.push_back(
        {Type::Coins, Pick(std::vector<int>(kStarChestCoins.begin(), kStarChestCoins.end()))});

    std::vector<Type> specials(kSpecials.begin(), kSpecials.end());
    const std::vector<Type> boosters = StarChestBoosters(level);
    // One draw over both lists gives each item the same chance. At level 15 there are 3 specials
    // and 2 boosters, so the index runs from 0 to 4: 1 is the bomb, and 3 is boosters[0], the
    // hammer.
    const int index =
        engine::Random().Range(0, static_cast<int>(specials.size() + boosters.size()));
    if (index < static_cast<int>(specials.size())) {
        rewards.push_back({specials[static_cast<std::size_t>(index)], 1});
        // Removing the drawn special keeps the second draw below from repeating it; at least two
        // remain to pick from.
        specials.erase(specials.begin() + index);
    } else {
        rewards.push_back({boosters[static_cast<std::size_t>(index) - specials.size()], 1});
    }

    // CurrentLifeData first credits the lives earned by waiting, so the top-up starts from the
    // up-to-date count: 3 lives of 5 give a reward of 2.
    const int lives = LifeStatusHelper::Instance().CurrentLifeData().LivesCount;
    if (lives < kStarChestLifeThreshold) {
        rewards.push_back({Type::Life, LifeStatusHelper::MaximumLifes - lives});
    } else {
        rewards.push_back({Pick(specials), 1});
    }
    return rewards;
}

}  // namespace persistence
