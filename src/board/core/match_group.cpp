/*
 * Holds the result of a board search and derives from its cells what the group is worth: size,
 * score, falling state, special item and combo. Groups are recycled: Get takes one from a shared
 * pool or creates it, Init resets it for a clicked cell, the finder fills AllCells, and Summarize
 * computes the rest. When the Pooled handle goes, its deleter passes the group to Put, which
 * clears and stores it or lets it be destroyed.
 */
#include "board/core/match_group.h"

#include "board/core/cell.h"
#include "board/core/item.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace board {
namespace {

// Built on first use. The reserve matches the most groups Put lets in, so returning one never
// reallocates the pool.
std::vector<std::unique_ptr<MatchGroup>>& PooledItems() {
    static std::vector<std::unique_ptr<MatchGroup>> pool = [] {
        std::vector<std::unique_ptr<MatchGroup>> groups;
        groups.reserve(MatchGroup::Capacity + 1);
        return groups;
    }();
    return pool;
}

struct SpecialItemSize {
    int minSize;
    ItemType type;
};

// Largest first: the first row a size reaches decides.
constexpr std::array<SpecialItemSize, 3> kSpecialItemSizes{{
    {9, ItemType::DiscoBall},
    {7, ItemType::Bomb},
    {4, ItemType::Rocket},
}};

// Indexed by the numeric value of the colour, so the order here must follow the cube colours in
// MatchType.
constexpr std::array<std::string_view, kCubeColorCount> kColorNames{"Yellow", "Red",    "Blue",
                                                                    "Green",  "Purple", "Orange"};

std::string_view ColorName(MatchType color) {
    return IsCubeColor(color) ? kColorNames[static_cast<std::size_t>(color)] : "None";
}

}  // namespace

void MatchGroupReturner::operator()(MatchGroup* group) const {
    MatchGroup::Put(group);
}

MatchGroup::MatchGroup() {
    AllCells.reserve(kInitialCellCapacity);
}

MatchGroup::Pooled MatchGroup::Get(Cell* cell) {
    auto& pool = PooledItems();
    Pooled group;
    if (pool.empty()) {
        group.reset(std::make_unique<MatchGroup>().release());
    } else {
        // Ownership moves from the pool's plain unique_ptr to the handle with the returning
        // deleter. The release has to come before pop_back, which would otherwise destroy the
        // group.
        group.reset(pool.back().release());
        pool.pop_back();
    }
    group->Init(cell);
    return group;
}

int MatchGroup::PooledCount() {
    return static_cast<int>(PooledItems().size());
}

void MatchGroup::Put(MatchGroup* group) {
    // Takes ownership at once, so a group that finds the pool full is deleted on return.
    std::unique_ptr<MatchGroup> owned(group);
    if (!owned) return;
    auto& pool = PooledItems();
    if (static_cast<int>(pool.size()) <= Capacity) {
        // Drops the cell handles before the group waits in the pool; the vector keeps its capacity
        // for the next search.
        owned->Clear();
        pool.push_back(std::move(owned));
    }
}

void MatchGroup::Init(Cell* cell) {
    Clear();
    ClickedCell = cell;
    if (cell != nullptr) {
        if (const Item* item = cell->CurrentItem()) MatchType = item->GetMatchType();
    }
}

void MatchGroup::Clear() {
    AllCells.clear();
    ClickedCell.Reset();
    // Inside the class the member MatchType hides the enum of that name, hence the qualified form.
    MatchType = board::MatchType::None;
    Size = 0;
    CanGenerateSpecialItem = false;
    CanMatchExplode = false;
    Score = 0;
    CanGenerateCombo = false;
    ComboType = ItemType::None;
    SpecialItemType = ItemType::None;
    AtLeastOneFalling = false;
}

// Expects a freshly initialised group whose AllCells is complete. Score is added to and
// AtLeastOneFalling is only ever raised, so a second call without Clear would count the score
// twice.
void MatchGroup::Summarize() {
    int rockets = 0;
    int bombs = 0;
    int discoBalls = 0;
    for (const engine::Handle<Cell>& handle : AllCells) {
        const Cell* cell = handle.Get();
        const Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
        if (item == nullptr) continue;
        if (item->IsFalling() || item->FilledNewly()) AtLeastOneFalling = true;
        Score += item->GetScore();
        switch (item->GetItemType()) {
            case ItemType::Rocket:
                ++rockets;
                break;
            case ItemType::Bomb:
                ++bombs;
                break;
            case ItemType::DiscoBall:
                ++discoBalls;
                break;
            default:
                break;
        }
    }
    // Counts cells, not items: a cell skipped above for having no item is still included.
    Size = static_cast<int>(AllCells.size());
    CanGenerateSpecialItem = Size >= kMinSpecialItemSize;
    CanMatchExplode = Size >= kMinExplodeSize;
    SpecialItemType = SpecialItemTypeForSize(Size);
    // Agrees with ComboTypeFor, which names a combo exactly when at least two of these pieces
    // touch.
    CanGenerateCombo = rockets + bombs + discoBalls > 1;
    ComboType = ComboTypeFor(rockets, bombs, discoBalls);
}

// The start cell comes first in AllCells, so a tapped disco ball is preferred over the others in
// its group.
Item* MatchGroup::GetFirstDiscoBall() const {
    for (const engine::Handle<Cell>& handle : AllCells) {
        const Cell* cell = handle.Get();
        Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
        if (item != nullptr && item->GetItemType() == ItemType::DiscoBall) return item;
    }
    return nullptr;
}

std::string MatchGroup::ToString() const {
    const Cell* clicked = ClickedCell.Get();
    return fmt::format("[MatchGroup: ClickedCell={0}, Size={1}, MatchType={2}, CanExplode={3}]",
                       clicked != nullptr ? clicked->ToString() : std::string("null"), Size,
                       ColorName(MatchType), CanMatchExplode);
}

// A size of 8 misses the 9 row and stops at 7, giving a Bomb; 3 reaches no row and gives None.
ItemType SpecialItemTypeForSize(int size) {
    for (const SpecialItemSize& row : kSpecialItemSizes) {
        if (size >= row.minSize) return row.type;
    }
    return ItemType::None;
}

// The strongest pairing wins and further pieces don't change it: one disco ball, two bombs and a
// rocket give DiscoBallAndBomb, not DoubleBomb.
ItemType ComboTypeFor(int rockets, int bombs, int discoBalls) {
    if (discoBalls >= 2) return ItemType::DoubleDiscoBall;
    if (discoBalls == 1) {
        if (bombs > 0) return ItemType::DiscoBallAndBomb;
        if (rockets > 0) return ItemType::DiscoBallAndRocket;
        return ItemType::None;
    }
    if (bombs >= 2) return ItemType::DoubleBomb;
    if (bombs == 1 && rockets > 0) return ItemType::RocketAndBomb;
    if (rockets >= 2) return ItemType::DoubleRocket;
    return ItemType::None;
}

}  // namespace board
