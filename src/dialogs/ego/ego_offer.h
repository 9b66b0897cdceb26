#pragma once
#include "board/kinds/item_type.h"
#include "persistence/player/shop_config_data.h"

#include <algorithm>
#include <vector>

namespace dialogs {

// The rules of the extra-moves offer, apart from the dialog that shows it.
namespace ego_offer {

inline constexpr int kOfferCount =
    static_cast<int>(persistence::ShopConfigData::ExtraFiveSteps.size());
// Below these highest won levels every third, then every fifth offer may be free.
inline constexpr int kFirstBandEnd = 80;
inline constexpr int kSecondBandEnd = 150;

// The offer number of the `index`-th offer of a level: 1..5, the fifth from there on.
[[nodiscard]] constexpr int EgoId(int index) {
    return std::clamp(index, 1, kOfferCount);
}

[[nodiscard]] constexpr persistence::Package Package(int egoId) {
    return persistence::ShopConfigData::ExtraFiveSteps[static_cast<std::size_t>(EgoId(egoId) - 1)];
}

// Dearer with every offer in the level, and with the player's progress.
[[nodiscard]] constexpr int Cost(int egoId, int highestLevelWon) {
    return Package(egoId).CostInCoins + std::max(highestLevelWon, 0);
}

// One offer in this many may be bought with a video.
[[nodiscard]] constexpr int FreePeriod(int highestLevelWon) {
    if (highestLevelWon < kFirstBandEnd) return 3;
    if (highestLevelWon < kSecondBandEnd) return 5;
    return 10;
}

// Whether an offer seen with the stored counter at `counter` is the free one; only a template
// with a free button can show it.
[[nodiscard]] constexpr bool IsFree(int counter, int highestLevelWon, bool hasFreeButton) {
    return hasFreeButton && counter % FreePeriod(highestLevelWon) == 0;
}

// The special items put on the board when the player continues after offer `egoId`.
[[nodiscard]] std::vector<board::ItemType> Items(int egoId);

}  // namespace ego_offer
}  // namespace dialogs
