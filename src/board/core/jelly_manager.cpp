/*
 * Holds the jellies on the board and picks one random neighbour cell for one of them to grow into.
 * A tap's Spread and the end of a special item chain both lead to SpreadWithoutControl, which
 * gathers the candidate pairs and asks one jelly to play its growth. The moves left at the last
 * jelly explosion and the count of acting special items decide whether that step is reached.
 */
#include "board/core/jelly_manager.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/kinds/item_type.h"
#include "engine/util/random.h"

#include <algorithm>
#include <array>

namespace board {
namespace {

// Only the room reserved up front; longer candidate lists still grow.
constexpr std::size_t kCandidateCapacity = 16;
// The cell's own neighbour order without corners, so a seeded spread picks the same pair.
constexpr std::array<Direction, 4> kSpreadDirections{Direction::Left, Direction::Up,
                                                     Direction::Right, Direction::Down};

}  // namespace

void JellyManager::Add(Item& jelly) {
    _items.emplace_back(jelly);
    _level.IncreaseGoal(ItemType::Jelly);
}

// Sweeps out jellies that are already gone as well as the one named.
void JellyManager::Remove(const Item& jelly) {
    std::erase_if(_items, [&jelly](const engine::Handle<Item>& h) {
        return !h.IsAlive() || h.Get() == &jelly;
    });
}

void JellyManager::InformJellyExplode() {
    // While special items act, the chain reports its jelly hits through SpecialItemEnded instead.
    if (_specialItemsInAction == 0) _jellyExplodedAtMovesLeft = _level.MovesLeft();
}

// Pairs with WaitSpecialItem. If two items act and the first ends with a jelly hit, the count
// falls to 1 and only the hit is noted; when the second ends without one, the noted hit still
// prevents growth. The flag is then cleared for the next chain.
void JellyManager::SpecialItemEnded(bool jellyHit) {
    _specialItemsInAction = std::max(0, _specialItemsInAction - 1);
    if (jellyHit) _jellyExplodedInSpecialItemChain = true;
    if (_specialItemsInAction > 0) return;
    if (!_jellyExplodedInSpecialItemChain && !_disabled) {
        SpreadWithoutControl();
        // The tap's own call in this move must not spread again.
        _jellyExplodedAtMovesLeft = _level.MovesLeft();
    }
    _specialItemsInAction = 0;
    _jellyExplodedInSpecialItemChain = false;
}

void JellyManager::Spread() {
    if (_disabled || _specialItemsInAction > 0) return;
    // A jelly that exploded at 12 moves left blocks growth while 12 are left; at 11 the numbers
    // differ and jellies grow again.
    if (_level.MovesLeft() == _jellyExplodedAtMovesLeft) return;
    SpreadWithoutControl();
}

void JellyManager::CollectCandidates() {
    _candidateCells.clear();
    _candidateCellsSecondary.clear();
    _candidateCells.reserve(kCandidateCapacity);
    _candidateCellsSecondary.reserve(kCandidateCapacity);
    for (const engine::Handle<Item>& handle : _items) {
        const Item* jelly = handle.Get();
        Cell* from = jelly != nullptr ? jelly->CurrentCell() : nullptr;
        const Grid* grid = from != nullptr ? from->CurrentGrid() : nullptr;
        if (grid == nullptr) continue;
        // A free cell touching two jellies is listed twice, once per jelly, and so is twice as
        // likely to be picked.
        for (const Direction direction : kSpreadDirections) {
            Cell* to = grid->GetCellWithDirection(from, direction);
            if (to == nullptr || !to->Exists()) continue;
            const Item* item = to->CurrentItem();
            // Empty cells and ordinary capturable items come first. Special items go to the second
            // list, used only when the first is empty.
            if (item == nullptr || (item->CanBeCapturedByJelly() && !item->IsSpecialItem())) {
                _candidateCells.push_back({*from, *to});
            } else if (item->CanBeCapturedByJelly()) {
                _candidateCellsSecondary.push_back({*from, *to});
            }
        }
    }
}

// Checks neither the disabled flag nor the acting special items; the callers in this class do that
// beforehand.
void JellyManager::SpreadWithoutControl() {
    std::erase_if(_items, [](const engine::Handle<Item>& h) { return !h.IsAlive(); });
    if (_items.empty()) return;
    CollectCandidates();
    const std::vector<CellPairs>& list =
        _candidateCells.empty() ? _candidateCellsSecondary : _candidateCells;
    if (list.empty()) return;
    const int index = engine::Random().Range(0, static_cast<int>(list.size()));
    const CellPairs pair = list[static_cast<std::size_t>(index)];
    Cell* from = pair.FromCell.Get();
    Item* jelly = from != nullptr ? from->CurrentItem() : nullptr;
    // The jelly is looked up again through its cell, and nothing grows if the cell's item is not a
    // spreader.
    if (auto* spreader = dynamic_cast<JellySpreader*>(jelly))
        spreader->PlayJellySpread(pair.ToCell.Get());
}

}  // namespace board
