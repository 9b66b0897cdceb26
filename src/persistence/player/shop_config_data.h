#pragma once
#include "persistence/tables/inventory_item_type.h"

#include <array>
#include <string_view>
#include <vector>

namespace persistence {

// A shop offer: so many items for so many coins.
struct Package final {
    int CostInCoins = 0;
    int Count = 0;
    bool operator==(const Package&) const = default;
};

// A coin pack of the store (no store purchase exists; the ids are kept for one).
struct ShopCoinData final {
    int CoinAmount = 0;
    int No = 0;        // order in the shop
    int LifeTime = 0;  // hours of unlimited lives that come with the pack
    std::string_view PackageName;
};

// Every coin price of the game, compiled in.
struct ShopConfigData final {
    ShopConfigData() = delete;

    // The n-th extra-moves offer of a level costs ExtraFiveSteps[min(n, 5) - 1].
    static constexpr std::array<Package, 5> ExtraFiveSteps{
        {{100, 1}, {200, 1}, {300, 1}, {400, 1}, {500, 1}}};
    static constexpr Package Life{200, 5};
    static constexpr Package DiscoballPackage{200, 3};
    static constexpr Package HammerPackage{200, 3};
    static constexpr Package BoxingGlovePackage{400, 3};
    static constexpr Package AnvilPackage{400, 3};
    static constexpr Package RocketPackage{100, 3};
    static constexpr Package BombPackage{150, 3};
    static constexpr Package Extra5MovesPackage{100, 1};
    static constexpr Package ShufflePackage{100, 3};
    static constexpr Package PaintBrushPackage{10, 10};
    static constexpr Package OthersPackage{250, 3};

    static constexpr std::array<ShopCoinData, 6> Coins{{
        {25, 1, 0, "coinpkg.1"},
        {200, 2, 0, "coinpkg.5"},
        {1200, 3, 0, "coinpkg.10"},
        {2500, 4, 0, "coinpkg.20"},
        {6500, 5, 0, "coinpkg.50"},
        {14000, 6, 0, "coinpkg.100"},
    }};

    [[nodiscard]] static constexpr Package GetBoosterPackage(InventoryItemType type) {
        switch (type) {
            case InventoryItemType::Hammer:
                return HammerPackage;
            case InventoryItemType::Anvil:
                return AnvilPackage;
            case InventoryItemType::BoxingGlove:
                return BoxingGlovePackage;
            case InventoryItemType::Rocket:
                return RocketPackage;
            case InventoryItemType::Bomb:
                return BombPackage;
            case InventoryItemType::DiscoBall:
                return DiscoballPackage;
            case InventoryItemType::Extra5Moves:
                return Extra5MovesPackage;
            case InventoryItemType::Dice:
                return ShufflePackage;
            case InventoryItemType::PaintBrush:
                return PaintBrushPackage;
            default:
                return OthersPackage;
        }
    }

    // The store product id of every coin pack, in shop order.
    [[nodiscard]] static std::vector<std::string_view> Products() {
        std::vector<std::string_view> names;
        for (const ShopCoinData& pack : Coins)
            names.push_back(pack.PackageName);
        return names;
    }
};

}  // namespace persistence
