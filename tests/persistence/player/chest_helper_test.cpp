/*
 * Checks when the level and star chests become available and what they contain. Rewards depend on
 * random draws, so most reward tests install a scripted source, then compare both the rewards and
 * the size of each range that was asked for. The player's highest level, lives and claimed chest
 * level come from the stored data, which the tests fill in before asking the helper. The last test
 * covers how a stored server level is read.
 */
#include "persistence/player/chest_helper.h"

#include "engine/util/log.h"
#include "engine/util/random.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/remote_data_helper.h"
#include "persistence/tables/cache_sync_properties_db_manager.h"
#include "persistence/tables/simple_db_property_dao.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace persistence {
namespace {

using test::TempPlayerData;
using Type = InventoryItemType;

// Hands out scripted draws and records the ranges asked for.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : _draws(std::move(draws)) {}
    // A scripted draw is an offset from min, not the result itself: with a next draw of 2,
    // Range(1, 4) records a width of 3 and returns 3. Draws are not checked against the width, so
    // a script must stay inside it.
    int Range(int min, int maxExclusive) override {
        ranges.push_back(maxExclusive - min);
        // Once the script runs out, each further call returns min, but its width is still
        // recorded, so an unexpected draw shows up in ranges.
        const int draw = _next < _draws.size() ? _draws[_next++] : 0;
        return min + draw;
    }
    // Float requests take no draw and leave no record.
    float Range(float min, float) override { return min; }
    std::vector<int> ranges;

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

ScriptedRandom& UseDraws(std::vector<int> draws) {
    auto source = std::make_unique<ScriptedRandom>(std::move(draws));
    // The reference is taken before ownership moves to the engine. It is valid only while this
    // source stays installed, so it must not be used after the next UseDraws.
    ScriptedRandom& random = *source;
    engine::SetRandomSource(std::move(source));
    return random;
}

// Removes the scripted source when the test ends, also when an ASSERT returns early, so later
// tests do not draw from an old script.
struct RandomReset {
    ~RandomReset() { engine::SetRandomSource(nullptr); }
};

// Stores a single row for the given level and none below it, which is enough for code that looks
// only at the highest level won.
void WinUpTo(int level) {
    LevelHelper::Instance().SaveOrUpdateLevel(level, 100, 1, 0);
}

TEST(ChestHelper, LevelChestIsDueEveryTenthLevelOnce) {
    TempPlayerData data;
    auto& chests = ChestHelper::Instance();
    WinUpTo(8);
    EXPECT_FALSE(chests.UserHasPlimChest());
    // The chest is due once the level after the highest win reaches the next multiple of ten:
    // winning 9 brings level 10. After the claim stores 10, winning 18 is too early and 19 brings
    // level 20.
    WinUpTo(9);
    EXPECT_TRUE(chests.UserHasPlimChest());
    EXPECT_EQ(CacheSyncPropertiesDBManager::Instance().FindValueByKey("FennoGiftBox"), "0");

    chests.UpdateLevelPlimChestId();
    EXPECT_EQ(CacheSyncPropertiesDBManager::Instance().FindValueByKey("FennoGiftBox"), "10");
    // A claim leaves its new value waiting to be synced.
    EXPECT_FALSE(chests.IsPlimChestSynced());
    EXPECT_FALSE(chests.UserHasPlimChest());
    WinUpTo(18);
    EXPECT_FALSE(chests.UserHasPlimChest());
    WinUpTo(19);
    EXPECT_TRUE(chests.UserHasPlimChest());
}

TEST(ChestHelper, AClaimedChestLevelOutsideTheMapIsHeldToIt) {
    TempPlayerData data;
    CacheSyncPropertiesDBManager::Instance().UpdateOrCreateValueByKey("FennoGiftBox", "2147483647",
                                                                      0);
    engine::LogCapture log;
    EXPECT_EQ(ChestHelper::Instance().GetCurrentGiftBoxLevel(), 451);
    // The second read gives the same level without a second warning, as the count below shows.
    EXPECT_EQ(ChestHelper::Instance().GetCurrentGiftBoxLevel(), 451);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "FennoGiftBox holds 2147483647"));
}

TEST(ChestHelper, StarChestOpensFromLevelFifteen) {
    TempPlayerData data;
    WinUpTo(14);
    EXPECT_FALSE(ChestHelper::Instance().StarChestAvailable());
    WinUpTo(15);
    EXPECT_TRUE(ChestHelper::Instance().StarChestAvailable());
}

TEST(ChestHelper, OldStarChestKeysAreRemoved) {
    TempPlayerData data;
    auto& store = SimpleDbPropertyDao::Instance();
    // The old keys must be stored before the helper's first use, because that is when they are
    // removed. Key_Rate_Us is there to show that other properties survive.
    store.UpdateOrCreateValueByKey("StarChest_Available_Time", "1");
    store.UpdateOrCreateValueByKey("StarChest_Marked", "1");
    store.UpdateOrCreateValueByKey("Key_Rate_Us", "1");
    (void)ChestHelper::Instance();
    EXPECT_EQ(store.FindValueByKey("StarChest_Available_Time"), std::nullopt);
    EXPECT_EQ(store.FindValueByKey("StarChest_Marked"), std::nullopt);
    EXPECT_EQ(store.FindValueByKey("Key_Rate_Us"), "1");
}

TEST(ChestHelper, LevelChestRewardsByLevel) {
    // Coins are 10 plus 5 for each step of the first draw, so a draw of 4 gives 30. The second
    // draw picks Rocket, Bomb or DiscoBall. Level 9 stops there; the higher levels draw a booster
    // from a pool that grows from one at level 12 to four at level 25.
    const struct {
        int level;
        std::vector<int> draws;
        ChestRewards rewards;
        std::vector<int> ranges;
    } cases[] = {
        {9, {4, 2}, {{Type::Coins, 30}, {Type::DiscoBall, 1}}, {5, 3}},
        {12, {0, 0, 0}, {{Type::Coins, 10}, {Type::Rocket, 1}, {Type::Hammer, 1}}, {5, 3, 1}},
        {13, {1, 1, 1}, {{Type::Coins, 15}, {Type::Bomb, 1}, {Type::BoxingGlove, 1}}, {5, 3, 2}},
        {17, {2, 0, 2}, {{Type::Coins, 20}, {Type::Rocket, 1}, {Type::Anvil, 1}}, {5, 3, 3}},
        {25, {3, 0, 3}, {{Type::Coins, 25}, {Type::Rocket, 1}, {Type::Dice, 1}}, {5, 3, 4}},
    };
    TempPlayerData data;
    RandomReset reset;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ScriptedRandom& random = UseDraws(c.draws);
        EXPECT_EQ(ChestHelper::Instance().GetLevelChestRewardsForLevel(c.level), c.rewards);
        // Checking the widths catches a pool of the wrong size even when the drawn item happens to
        // be right.
        EXPECT_EQ(random.ranges, c.ranges);
    }
}

TEST(ChestHelper, StarChestTopsUpLivesOrGivesASecondSpecial) {
    // With 3 lives or 0, the last reward fills them up to five and needs no draw. With 4 or 5, a
    // second special is drawn instead. If the first item was a Rocket, two specials remain; if it
    // was an Anvil, all three do, hence the last widths of 2 and 3.
    const struct {
        const char* name;
        int level;
        int lives;
        std::vector<int> draws;
        ChestRewards rewards;
        std::vector<int> ranges;
    } cases[] = {
        {"three lives",
         15,
         3,
         {2, 1},
         {{Type::Coins, 20}, {Type::Bomb, 1}, {Type::Life, 2}},
         {3, 5}},
        {"four lives",
         15,
         4,
         {0, 0, 1},
         {{Type::Coins, 10}, {Type::Rocket, 1}, {Type::DiscoBall, 1}},
         {3, 5, 2}},
        {"a booster first",
         20,
         5,
         {1, 5, 2},
         {{Type::Coins, 15}, {Type::Anvil, 1}, {Type::DiscoBall, 1}},
         {3, 7, 3}},
        {"no life left",
         16,
         0,
         {0, 4},
         {{Type::Coins, 10}, {Type::BoxingGlove, 1}, {Type::Life, 5}},
         {3, 5}},
    };
    RandomReset reset;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own player, so levels and lives from one case do not reach the next.
        TempPlayerData data;
        WinUpTo(c.level);
        InventoryHelper::Instance().SetItemAmount(Type::Life, c.lives, true);
        ScriptedRandom& random = UseDraws(c.draws);
        EXPECT_EQ(ChestHelper::Instance().GetStarChestRewards(), c.rewards);
        EXPECT_EQ(random.ranges, c.ranges);
    }
}

TEST(ChestHelper, SeededDrawsNeverRepeatAnItem) {
    TempPlayerData data;
    RandomReset reset;
    WinUpTo(30);
    // Full lives rule out the life reward, so the star chest has to draw a second special, the
    // case where a repeat could happen.
    InventoryHelper::Instance().SetItemAmount(Type::Life, 5, true);
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::SeedRandom(seed);
        // Braced lists are evaluated left to right, so for each seed the star chest draws first
        // and the level chest continues the same sequence.
        for (const ChestRewards& rewards :
             {ChestHelper::Instance().GetStarChestRewards(),
              ChestHelper::Instance().GetLevelChestRewardsForLevel(30)}) {
            std::set<Type> types;
            for (const ChestReward& reward : rewards)
                types.insert(reward.type);
            ASSERT_EQ(types.size(), rewards.size()) << "seed " << seed;
            ASSERT_EQ(rewards.size(), 3u);
        }
    }
}

TEST(RemoteDataHelper, MaxLevelReadsTheStoredNumber) {
    // A null entry means the key is not written at all. Both a missing value and text that is not
    // a number read as 0.
    const struct {
        const char* stored;
        int maxLevel;
    } cases[] = {{nullptr, 0}, {"450", 450}, {"many", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        TempPlayerData data;
        if (c.stored)
            SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey("ServerMaxLevel", c.stored);
        EXPECT_EQ(RemoteDataHelper::Instance().MaxLevel(), c.maxLevel);
    }
}

}  // namespace
}  // namespace persistence
