#pragma once
#include "board/kinds/item_type.h"
#include "persistence/tables/inventory_item_type.h"

#include <optional>

namespace dialogs::prelevel {

// The pre-level boosters open once this many levels are won.
inline constexpr int kBoostersOpenAtWon = 6;
// A first-time player reaching this level gets some of each booster to try.
inline constexpr int kFirstBoostersLevel = 7;
inline constexpr int kFirstBoostersAmount = 3;
// The free booster's draw: below the first bound a rocket, below the second a bomb.
inline constexpr int kFreeRocketBelow = 40;
inline constexpr int kFreeBombBelow = 70;
inline constexpr int kFreeRollRange = 100;

[[nodiscard]] constexpr bool BoostersLocked(int highestLevelWon) {
    return highestLevelWon < kBoostersOpenAtWon;
}

// The item of a free-booster roll in [0, 100).
[[nodiscard]] constexpr board::ItemType FreeBoostItem(int roll) {
    if (roll < kFreeRocketBelow) return board::ItemType::Rocket;
    if (roll < kFreeBombBelow) return board::ItemType::Bomb;
    return board::ItemType::DiscoBall;
}

// The board item a pre-level booster stock becomes.
[[nodiscard]] constexpr std::optional<board::ItemType> ItemOf(persistence::InventoryItemType type) {
    switch (type) {
        case persistence::InventoryItemType::Rocket:
            return board::ItemType::Rocket;
        case persistence::InventoryItemType::Bomb:
            return board::ItemType::Bomb;
        case persistence::InventoryItemType::DiscoBall:
            return board::ItemType::DiscoBall;
        default:
            return std::nullopt;
    }
}

[[nodiscard]] constexpr persistence::InventoryItemType StockOf(board::ItemType item) {
    switch (item) {
        case board::ItemType::Bomb:
            return persistence::InventoryItemType::Bomb;
        case board::ItemType::DiscoBall:
            return persistence::InventoryItemType::DiscoBall;
        default:
            return persistence::InventoryItemType::Rocket;
    }
}

// The one-time gift at the first booster level, for a player who has just got there and owns
// none of the three; with every tutorial forced on, at each visit of that level.
[[nodiscard]] constexpr bool GrantsFirstBoosters(int levelNo, int highestLevelWon, bool ownsAny,
                                                 bool alreadyGranted, bool tutorialsForced) {
    if (levelNo != kFirstBoostersLevel) return false;
    return tutorialsForced ||
           (highestLevelWon == kFirstBoostersLevel - 1 && !ownsAny && !alreadyGranted);
}

}  // namespace dialogs::prelevel
