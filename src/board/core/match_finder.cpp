/*
 * Finds groups of touching cells by recursive flood fill, either around one tapped cell or across
 * the whole board. A search takes a pooled MatchGroup, adds the start cell if it qualifies, lets
 * its own recursive helper append neighbours, and has the group summarize itself last. Tap, combo
 * and whole-board searches keep their visited marks in separate storage, so one never disturbs
 * another. The marks are sized from the grid's dimensions at construction and indexed by cell
 * coordinates.
 */
#include "board/core/match_finder.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/special_item.h"

#include <algorithm>

namespace board {
namespace {

// A cell whose item may start or join a group in the board partition.
bool CanGroup(const Cell& cell) {
    // An empty cell must be ruled out first, because the item is dereferenced next. A special item
    // that isn't matchable still groups unless it refuses combos; an unmatchable item of another
    // kind fails the cast.
    if (!cell.Exists() || !cell.HasItem()) return false;
    const Item& item = *cell.CurrentItem();
    if (item.CanBeMatchable()) return true;
    const auto* special = dynamic_cast<const SpecialItem*>(&item);
    return special != nullptr && !special->CanNotJoinToCombo();
}

}  // namespace

MatchFinder::MatchFinder(Grid& grid)
    : _grid(grid),
      _width(grid.Width()),
      _height(grid.Height()),
      _existingCells(grid.ExistingCells().begin(), grid.ExistingCells().end()),
      _visited(static_cast<std::size_t>(_width * _height), 0),
      _visitedForSingleMatch(static_cast<std::size_t>(_width * _height), 0) {}

// Numbers cells column by column: with a height of 9, cell (2, 3) gets 2 * 9 + 3 = 21.
std::size_t MatchFinder::IndexOf(const Cell& cell) const {
    return static_cast<std::size_t>(cell.X()) * static_cast<std::size_t>(_height) +
           static_cast<std::size_t>(cell.Y());
}

// The result is never null. A start cell that fails the tests still yields a group that knows its
// clicked cell, but with Size 0 and CanMatchExplode false.
MatchGroup::Pooled MatchFinder::GetSingleMatch(Cell* cell) {
    MatchGroup::Pooled group = MatchGroup::Get(cell);
    if (cell != nullptr && cell->Exists() && cell->HasItem() &&
        _grid.IsInside(cell->X(), cell->Y())) {
        const Item& item = *cell->CurrentItem();
        if (item.CanBeMatchable() && !item.IsFalling()) {
            std::fill(_visitedForSingleMatch.begin(), _visitedForSingleMatch.end(), 0);
            group->AllCells.emplace_back(*cell);
            _visitedForSingleMatch[IndexOf(*cell)] = 1;
            SearchSingle(*cell, item.GetMatchType(), *group);
        }
    }
    group->Summarize();
    return group;
}

void MatchFinder::SearchSingle(Cell& from, MatchType color, MatchGroup& group) {
    for (const engine::Handle<Cell>& handle : from.GetCachedNeigbours(false)) {
        Cell* neighbour = handle.Get();
        if (neighbour == nullptr) continue;
        char& visited = _visitedForSingleMatch[IndexOf(*neighbour)];
        if (visited != 0) continue;
        // Marking before the tests means a rejected cell isn't examined again. That works here
        // because the search follows a single colour and the marks are cleared for the next tap.
        visited = 1;
        if (!neighbour->Exists() || !neighbour->HasItem()) continue;
        const Item& item = *neighbour->CurrentItem();
        if (!item.CanBeMatchable() || item.GetMatchType() != color || item.IsFalling()) continue;
        group.AllCells.emplace_back(*neighbour);
        SearchSingle(*neighbour, color, group);
    }
}

MatchGroup::Pooled MatchFinder::GetComboMatch(Cell* cell) {
    MatchGroup::Pooled group = MatchGroup::Get(cell);
    if (cell != nullptr && cell->Exists() && cell->HasItem() &&
        cell->CurrentItem()->IsSpecialItem() && _grid.IsInside(cell->X(), cell->Y())) {
        // A lone special item passes too and comes back as a group of one, with CanGenerateCombo
        // false.
        std::vector<char> visited(_visited.size(), 0);
        group->AllCells.emplace_back(*cell);
        visited[IndexOf(*cell)] = 1;
        SearchCombo(*cell, visited, *group);
    }
    group->Summarize();
    return group;
}

void MatchFinder::SearchCombo(Cell& from, std::vector<char>& visited, MatchGroup& group) {
    for (const engine::Handle<Cell>& handle : from.GetCachedNeigbours(false)) {
        Cell* neighbour = handle.Get();
        if (neighbour == nullptr) continue;
        char& seen = visited[IndexOf(*neighbour)];
        if (seen != 0) continue;
        seen = 1;
        if (!neighbour->Exists() || !neighbour->HasItem() ||
            !neighbour->CurrentItem()->IsSpecialItem()) {
            continue;
        }
        group.AllCells.emplace_back(*neighbour);
        SearchCombo(*neighbour, visited, group);
    }
}

// Appends to `list` without clearing it. The marks are reset once and then shared by the GetMatch
// calls, so a cell lands in at most one group.
void MatchFinder::PopulateAllMatches(std::vector<MatchGroup::Pooled>& list) {
    std::fill(_visited.begin(), _visited.end(), 0);
    for (const engine::Handle<Cell>& handle : _existingCells) {
        Cell* cell = handle.Get();
        if (cell == nullptr || _visited[IndexOf(*cell)] != 0) continue;
        list.push_back(GetMatch(*cell));
    }
}

// The start cell goes in unconditionally, so a cell that can't group but is reached from the outer
// loop forms a group of one.
MatchGroup::Pooled MatchFinder::GetMatch(Cell& cell) {
    _visited[IndexOf(cell)] = 1;
    MatchGroup::Pooled group = MatchGroup::Get(&cell);
    group->AllCells.emplace_back(cell);
    if (CanGroup(cell)) SearchAll(cell, cell.CurrentItem()->GetMatchType(), *group);
    group->Summarize();
    return group;
}

void MatchFinder::SearchAll(Cell& from, MatchType color, MatchGroup& group) {
    for (const engine::Handle<Cell>& handle : from.GetCachedNeigbours(false)) {
        Cell* neighbour = handle.Get();
        if (neighbour == nullptr) continue;
        char& visited = _visited[IndexOf(*neighbour)];
        if (visited != 0) continue;
        if (!CanGroup(*neighbour)) {
            visited = 1;
            continue;
        }
        // A neighbour of another colour stays free to start or join its own group.
        if (neighbour->CurrentItem()->GetMatchType() != color) continue;
        // Must be set before the recursion, or two neighbours of one colour would keep calling
        // each other.
        visited = 1;
        group.AllCells.emplace_back(*neighbour);
        SearchAll(*neighbour, color, group);
    }
}

}  // namespace board
