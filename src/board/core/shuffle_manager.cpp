/*
 * Redistributes the shufflable items among the cells they already occupy and makes sure that two
 * of one randomly drawn colour end up touching. Shuffle gathers cells and items in two lists,
 * places the pair first, then deals out the rest, sending each item through DoShuffleAnimation.
 * Both failure exits come before the first item moves, so a false answer leaves the board as it
 * was.
 */
#include "board/core/shuffle_manager.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/item.h"
#include "board/core/shuffle_animation.h"
#include "board/kinds/match_type.h"
#include "engine/util/random.h"
#include "shell/util/list_extensions.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace board {
namespace {

bool HoldsShufflable(const Cell& cell) {
    return cell.Exists() && cell.HasItem() && cell.CurrentItem()->CanShuffle();
}

// The first cell in `cells` order with a shufflable edge neighbour, and that neighbour.
std::optional<std::array<Cell*, 2>> FindPair(const std::vector<Cell*>& cells) {
    for (Cell* cell : cells) {
        for (const engine::Handle<Cell>& handle : cell->GetCachedNeigbours(false)) {
            Cell* neighbour = handle.Get();
            // A neighbour that passes this test was also collected by Shuffle, so both cells of
            // the pair can be taken out of its list.
            if (neighbour != nullptr && HoldsShufflable(*neighbour)) {
                return std::array<Cell*, 2>{cell, neighbour};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool ShuffleManager::TryShuffle(Grid& grid) {
    ShuffleManager* manager = Instance();
    return manager != nullptr && manager->Shuffle(grid);
}

void ShuffleManager::Awake() {
    BecomeInstance();
}

void ShuffleManager::OnDestroy() {
    LeaveInstance();
}

bool ShuffleManager::Shuffle(Grid& grid) {
    std::vector<Cell*> cells;
    std::vector<ShuffleItem> items;
    std::array<int, kCubeColorCount> colorCounts{};
    for (Cell* cell : grid.WalkOnExistings()) {
        if (cell == nullptr || !HoldsShufflable(*cell)) continue;
        Item* item = cell->CurrentItem();
        cells.push_back(cell);
        items.push_back({.CurrentItem = item, .OldReference = cell});
        const MatchType color = item->GetMatchType();
        // The check also keeps the array index in range, since an item may carry a match type that
        // is no cube colour.
        if (IsCubeColor(color)) ++colorCounts[static_cast<std::size_t>(color)];
    }

    std::vector<MatchType> candidates;
    for (int i = 0; i < kCubeColorCount; ++i) {
        // Counts of 3, 1, 0, 2, 0, 0 leave the colours at index 0 and 3 as candidates.
        if (colorCounts[static_cast<std::size_t>(i)] >= 2)
            candidates.push_back(static_cast<MatchType>(i));
    }
    if (candidates.empty()) return false;
    const MatchType drawn = candidates[static_cast<std::size_t>(
        engine::Random().Range(0, static_cast<int>(candidates.size())))];

    // FindPair takes the first match in list order, so this shuffle is what varies the place of
    // the pair.
    shell::ListExtensions::Shuffle(cells);
    const std::optional<std::array<Cell*, 2>> pair = FindPair(cells);
    if (!pair) return false;

    for (Cell* target : *pair) {
        // Two of the drawn colour exist, so both cells find one.
        const auto last = std::find_if(items.rbegin(), items.rend(), [drawn](const ShuffleItem& s) {
            return s.CurrentItem->GetMatchType() == drawn;
        });
        DoShuffleAnimation(*last->CurrentItem, *target, *last->OldReference);
        // A reverse iterator's base() lies one past its element, so stepping on first gives the
        // forward position of the same item. Each round drops one item and one cell, which keeps
        // the two lists equally long for the indexed loops below.
        items.erase(std::next(last).base());
        std::erase(cells, target);
    }
    shell::ListExtensions::Shuffle(items);

    // One pass that moves an item off its own old cell where a partner exists; with a single
    // remaining item there is none, and it stays.
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].OldReference != cells[k] || cells.size() < 2) continue;
        // Cells are distinct, so the swap cannot give either item its own old cell. Items from A,
        // B, C dealt to A, C, B swap at k = 0 and end at C, A, B.
        std::swap(cells[k], cells[k == 0 ? 1 : k - 1]);
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        DoShuffleAnimation(*items[k].CurrentItem, *cells[k], *items[k].OldReference);
    }

    if (HintManager* hints = HintManager::Instance()) {
        hints->DisableHints();
        StartRoutine(HintsBackAfterDelay());
    }
    return true;
}

engine::Routine ShuffleManager::HintsBackAfterDelay() {
    co_await engine::WaitSeconds{kHintsBackSeconds};
    // The hint manager is looked up again because it may have gone during the wait.
    if (HintManager* hints = HintManager::Instance()) hints->EnableHints();
}

}  // namespace board
