#pragma once
#include "persistence/player/shop_config_data.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dialogs {

// What the store would charge for each coin pack, by its product id, as the shop shows it.
// There is no store: the prices are shown, nothing is sold.
struct CoinPackPrice {
    std::string_view productId;
    std::string_view price;
};
inline constexpr std::array<CoinPackPrice, persistence::ShopConfigData::Coins.size()>
    kCoinPackPrices{{
        {"coinpkg.1", "$0.99"},
        {"coinpkg.5", "$4.99"},
        {"coinpkg.10", "$9.99"},
        {"coinpkg.20", "$19.99"},
        {"coinpkg.50", "$49.99"},
        {"coinpkg.100", "$99.99"},
    }};
static_assert(std::ranges::equal(kCoinPackPrices, persistence::ShopConfigData::Coins, {},
                                 &CoinPackPrice::productId,
                                 &persistence::ShopCoinData::PackageName),
              "one price per coin pack, in shop order");

// The price of the `index`-th coin pack (0 is the first); empty past the last.
[[nodiscard]] constexpr std::string_view CoinPackPriceOf(std::size_t index) {
    return index < kCoinPackPrices.size() ? kCoinPackPrices[index].price : std::string_view{};
}

}  // namespace dialogs
