/*
 * Checks that numbers read from the database are held to the range the game allows, with one
 * warning for a value outside it. The table test stores a value by direct SQL after start-up,
 * restarts the player data and reads through the normal helpers. The second test shows that coins
 * use the full 64-bit range and stop at its end instead of wrapping.
 */
#include "persistence/tables/stored_range.h"

#include "engine/util/log.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/player_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace persistence {
namespace {

using test::TempPlayerData;
using Type = InventoryItemType;

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

void RunSql(const std::string& sql) {
    // ASSERT needs a function that returns void, and a failure here leaves only RunSql; the
    // calling test goes on.
    ASSERT_TRUE(DatabaseManager::Instance().ExecuteUpdate(sql)) << sql;
}

struct HostileRow {
    const char* name;
    std::string sql;                     // run after start-up, before a restart
    std::function<std::int64_t()> read;  // what the game reads after the restart
    std::int64_t expected;
    const char* logged;  // fragment of the one warning, or "" for none
};

// A row edited by hand or written by another build is read within its range, and says so once.
TEST(StoredRange, NumbersReadFromTheDatabaseAreHeldToTheirRange) {
    // Levels values are id, levelNo, score, stars and synced, so the row number in each Levels
    // message is the first value. In the last case 4294967297 is 2^32 + 1: cutting it to 32 bits
    // would give 1, while holding it to the range gives 2147483647.
    const HostileRow cases[] = {
        {"level past the int range", "insert into Levels values (7, 2147483647, 100, 3, 0)",
         [] { return LevelHelper::Instance().GetHighestLevelUserWon(); }, 450,
         "Levels row 7: levelNo 2147483647 is outside 1..450; read as 450"},
        {"level below the first", "insert into Levels values (8, -5, 100, 2, 0)",
         [] { return LevelHelper::Instance().GetLevelEntity(-5).LevelNo; }, 1,
         "Levels row 8: levelNo -5 is outside 1..450"},
        {"stars past three", "insert into Levels values (9, 4, 100, 99, 0)",
         [] { return LevelHelper::Instance().GetLevelEntity(4).Stars; }, 3,
         "Levels row 9: stars 99 is outside 0..3"},
        {"negative score", "insert into Levels values (10, 5, -10, 1, 0)",
         [] { return LevelHelper::Instance().GetLevelEntity(5).Score; }, 0,
         "Levels row 10: score -10"},
        {"64-bit coins kept whole", "update Cache set amount=9223372036854775807 where itemId=1",
         [] { return InventoryHelper::Instance().CachedCoin(); }, kInt64Max, ""},
        {"negative coins", "update Cache set amount=-50 where itemId=1",
         [] { return InventoryHelper::Instance().GetItemAmount(Type::Coins); }, 0,
         "amount -50 is outside 0..9223372036854775807"},
        {"a thousand lives", "update Cache set amount=1000 where itemId=12",
         [] { return LifeStatusHelper::Instance().GetNumberOfLives(); }, 5,
         "amount 1000 is outside 0..5"},
        {"negative boosters", "insert into Cache values (null, 2, -3, 0)",
         [] { return InventoryHelper::Instance().GetItemAmount(Type::Hammer); }, 0,
         "amount -3 is outside 0..2147483647"},
        {"boosters past the int range", "insert into Cache values (null, 2, 4294967297, 0)",
         [] { return InventoryHelper::Instance().GetItemAmount(Type::Hammer); }, 2147483647,
         "amount 4294967297"},
    };
    for (const HostileRow& c : cases) {
        SCOPED_TRACE(c.name);
        TempPlayerData data;
        // Creates the coin and life rows first, because an update statement on a missing row would
        // succeed and change nothing.
        ApplyPendingGrantsAndInitialValues();
        RunSql(c.sql);
        // The helpers may hold values read before the SQL ran; after the restart they read the
        // edited rows.
        data.Restart();
        engine::LogCapture log;
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(c.read(), c.expected);  // read twice, logged once
        const std::string logged = c.logged;
        // Counting warnings rather than searching for one catches a repeat on the second read. An
        // empty fragment means the value was in range and must pass in silence.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), logged.empty() ? 0 : 1);
        if (!logged.empty()) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, logged));
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

TEST(StoredRange, CoinsTakeTheWhole64BitRangeAndStopAtItsEnd) {
    TempPlayerData data;
    ApplyPendingGrantsAndInitialValues();
    auto& inventory = InventoryHelper::Instance();
    ASSERT_TRUE(inventory.SetItemAmount(Type::Coins, kInt64Max - 5, true));
    // 5 below the maximum plus 10 would overflow, so the sum stops at the maximum.
    EXPECT_EQ(inventory.AddItemAmount(Type::Coins, 10), kInt64Max);
    // Spending the maximum minus 1 must leave exactly 1, which a narrower or rounded amount would
    // miss.
    EXPECT_TRUE(inventory.SpendItemIfPossible(Type::Coins, kInt64Max - 1));
    EXPECT_EQ(inventory.CachedCoin(), 1);
    ASSERT_TRUE(inventory.SetItemAmount(Type::Coins, kInt64Max, true));
    data.Restart();
    EXPECT_EQ(InventoryHelper::Instance().CachedCoin(), kInt64Max);
    // The map's coin display shows it so, in full.
    EXPECT_EQ(std::to_string(InventoryHelper::Instance().CachedCoin()), "9223372036854775807");
}

}  // namespace
}  // namespace persistence
