/*
 * Pins the shop's prices, amounts and product names to literal tables, so an accidental change to
 * ShopConfigData fails here.
 */
#include "persistence/player/shop_config_data.h"

#include <gtest/gtest.h>

namespace persistence {
namespace {

using Type = InventoryItemType;

TEST(ShopConfigData, BoosterPackagesByItemType) {
    const struct {
        Type type;
        Package package;
    } cases[] = {
        {Type::Hammer, {200, 3}},      {Type::Anvil, {400, 3}}, {Type::BoxingGlove, {400, 3}},
        {Type::Rocket, {100, 3}},      {Type::Bomb, {150, 3}},  {Type::DiscoBall, {200, 3}},
        {Type::Extra5Moves, {100, 1}}, {Type::Dice, {100, 3}},  {Type::PaintBrush, {10, 10}},
        {Type::Life, {250, 3}},        {Type::Coins, {250, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(ShopConfigData::GetBoosterPackage(c.type), c.package);
    }
    // The Life constant is a different offer from the {250, 3} that GetBoosterPackage gives for
    // Type::Life. The extra parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(ShopConfigData::Life, (Package{200, 5}));
}

TEST(ShopConfigData, ExtraMovesAndCoinPacks) {
    int cost = 100;
    // Each further offer costs 100 more than the one before, while the second value stays 1.
    for (const Package& offer : ShopConfigData::ExtraFiveSteps) {
        EXPECT_EQ(offer, (Package{cost, 1}));
        cost += 100;
    }
    const std::vector<std::string_view> products{"coinpkg.1",  "coinpkg.5",  "coinpkg.10",
                                                 "coinpkg.20", "coinpkg.50", "coinpkg.100"};
    EXPECT_EQ(ShopConfigData::Products(), products);
    const int coins[] = {25, 200, 1200, 2500, 6500, 14000};
    for (std::size_t i = 0; i < ShopConfigData::Coins.size(); ++i) {
        EXPECT_EQ(ShopConfigData::Coins[i].CoinAmount, coins[i]);
        // No counts from 1, so the entry at index 0 has No 1.
        EXPECT_EQ(ShopConfigData::Coins[i].No, static_cast<int>(i) + 1);
        EXPECT_EQ(ShopConfigData::Coins[i].LifeTime, 0);
    }
}

}  // namespace
}  // namespace persistence
