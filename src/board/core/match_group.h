#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/match_type.h"
#include "engine/core/object.h"

#include <memory>
#include <string>
#include <vector>

namespace board {

class Cell;
class Item;
class MatchGroup;

// Gives a group back to the pool.
struct MatchGroupReturner {
    void operator()(MatchGroup* group) const;
};

// The summary of one group found on the board: its cells in discovery order (the start cell
// first), the start cell, colour, size, whether it may explode, the special item it leaves, the
// combo it forms and its score. Groups come from a pool and go back to it when their handle goes.
class MatchGroup final {
public:
    using Returner = MatchGroupReturner;
    using Pooled = std::unique_ptr<MatchGroup, Returner>;

    // The pool keeps up to Capacity + 1 groups; more are dropped.
    static constexpr int Capacity = 100;
    static constexpr int kInitialCellCapacity = 10;
    static constexpr int kMinExplodeSize = 2;
    static constexpr int kMinSpecialItemSize = 5;

    MatchGroup();

    // A group from the pool (or a new one) started at `cell`.
    [[nodiscard]] static Pooled Get(Cell* cell);
    [[nodiscard]] static int PooledCount();

    void Init(Cell* cell);
    void Clear();
    // Fills the counts, flags, score, special item and combo from AllCells.
    void Summarize();
    // The first disco ball of the group, or none.
    [[nodiscard]] Item* GetFirstDiscoBall() const;
    [[nodiscard]] std::string ToString() const;

    std::vector<engine::Handle<Cell>> AllCells;
    engine::Handle<Cell> ClickedCell;
    board::MatchType MatchType = board::MatchType::None;
    int Size = 0;
    bool CanGenerateSpecialItem = false;
    bool CanMatchExplode = false;
    int Score = 0;
    bool CanGenerateCombo = false;
    ItemType ComboType = ItemType::None;
    ItemType SpecialItemType = ItemType::None;
    bool AtLeastOneFalling = false;

private:
    friend struct MatchGroupReturner;
    static void Put(MatchGroup* group);
};

// The special item a blast of `size` cubes leaves (none under 4).
[[nodiscard]] ItemType SpecialItemTypeForSize(int size);

// The combo that touching rockets, bombs and disco balls form (none when they form none).
[[nodiscard]] ItemType ComboTypeFor(int rockets, int bombs, int discoBalls);

}  // namespace board
