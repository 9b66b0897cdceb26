#pragma once
#include <array>
#include <string>

#include "board/item_type.h"

namespace board {

class Grid;

// The state of the level being played. A plain object made by the level builder; items and the
// grid refer to it while the level runs, so the builder detaches them (OnBeforeNewLevel) before
// it drops a level.
class Level {
public:
    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    std::string Name;
    Grid* CurrentGrid = nullptr;  // owned by the builder next to this level
    // Items of each kind now on the board: +1 when the factory creates one, -1 when it is removed.
    std::array<int, kItemTypeCount> ItemCounts{};
    // Collected pieces of each kind now flying to the goal panel.
    std::array<int, kItemTypeCount> ToGoalToItemCounts{};
    int LevelNo = 0;
    // Items hit by a cell explosion; interval refill groups read it.
    int TotalExplodedItemCount = 0;
    // The player quit: goals stop changing.
    bool Cancelled = false;

    [[nodiscard]] int ItemCount(ItemType type) const;
    void IncreaseItemCount(ItemType type);
    void DecreaseItemCount(ItemType type);

    // Stops generating a non-cube goal type once the board and the flights cover its goal. Without
    // goals and generation groups there is nothing to stop yet.
    void StopRefillIfNeeded(ItemType type);
};

}  // namespace board
