/*
 * Stores the board's cells in one flat array, links each cell to the grid and answers position and
 * neighbour lookups through bounds checks. The constructor lists the cells that exist and then
 * creates the match finder, to which GetMatch and PopulateAllMatchesIntoList hand their work.
 * Cells are held by handle, so a lookup can give null even for a position inside the board.
 */
#include "board/core/grid.h"

#include "board/core/cell.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/match_finder.h"
#include "engine/util/log.h"

#include <algorithm>

namespace board {

Grid::Grid(int width, int height, std::vector<engine::Handle<Cell>> cells)
    : _width(std::max(0, width)), _height(std::max(0, height)), _cellGrid(std::move(cells)) {
    const auto expected = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    // The flat index needs exactly width times height entries: a 9x9 board needs 81, so 80 handles
    // gain an empty one and 82 lose the last.
    if (_cellGrid.size() != expected) {
        engine::LogError("Grid: ", _cellGrid.size(), " cells given for a ", _width, "x", _height,
                         " board; the missing ones are holes");
        _cellGrid.resize(expected);
    }
    for (const engine::Handle<Cell>& handle : _cellGrid) {
        Cell* cell = handle.Get();
        if (cell == nullptr) continue;
        cell->SetCurrentGrid(this);
        if (cell->Exists()) _existingCells.push_back(handle);
    }
    // Created last, so the finder is handed a grid whose cell lists are already filled.
    _matchFinder = std::make_unique<MatchFinder>(*this);
}

Grid::~Grid() {
    for (const engine::Handle<Cell>& handle : _cellGrid) {
        Cell* cell = handle.Get();
        // A cell already linked to another grid keeps that link; only links to this grid are cut.
        if (cell != nullptr && cell->CurrentGrid() == this) cell->SetCurrentGrid(nullptr);
    }
}

Cell* Grid::At(int x, int y) const {
    if (!IsInside(x, y)) {
        engine::LogError("Grid: cell (", x, ", ", y, ") is outside the ", _width, "x", _height,
                         " board");
        return nullptr;
    }
    return _cellGrid[IndexOf(x, y)].Get();
}

void Grid::SetAt(int x, int y, Cell* cell) {
    if (!IsInside(x, y)) {
        engine::LogError("Grid: cannot place a cell at (", x, ", ", y, ") outside the ", _width,
                         "x", _height, " board");
        return;
    }
    _cellGrid[IndexOf(x, y)] = cell;
}

Cell* Grid::GetCellWithDirection(const Cell* source, Direction direction) const {
    if (source == nullptr || !IsStep(direction)) return nullptr;
    const DirectionStep step = StepOf(direction);
    const int x = source->X() + step.dx;
    const int y = source->Y() + step.dy;
    // Stepping over the edge is normal here, so it returns null without the log line At would
    // write.
    if (!IsInside(x, y)) return nullptr;
    return _cellGrid[IndexOf(x, y)].Get();
}

void Grid::DisableHighlights() {
    for (Cell* cell : WalkOnExistings()) {
        if (cell == nullptr || !cell->HasItem()) continue;
        Item* item = cell->CurrentItem();
        if (!item->CanShowCurrentlyUnderTap()) continue;
        if (auto* tappable = dynamic_cast<ICanShowCurrentlyUnderTap*>(item)) {
            tappable->HideCurrentlyUnderTap();
        }
    }
}

MatchGroup::Pooled Grid::GetMatch(Cell* cell) {
    if (cell == nullptr || !cell->HasItem()) return nullptr;
    return cell->CurrentItem()->IsSpecialItem() ? _matchFinder->GetComboMatch(cell)
                                                : _matchFinder->GetSingleMatch(cell);
}

void Grid::PopulateAllMatchesIntoList(std::vector<MatchGroup::Pooled>& list) {
    _matchFinder->PopulateAllMatches(list);
}

}  // namespace board
