#pragma once
#include "board/core/match_group.h"
#include "board/kinds/match_type.h"
#include "engine/core/object.h"

#include <vector>

namespace board {

class Cell;
class Grid;

// Finds groups by depth-first flood fill over the four edge neighbours (left, up, right, down),
// descending into a neighbour as soon as it joins; that order is the group's cell order, which
// later effects follow. One finder per grid, sized from it.
class MatchFinder final {
public:
    explicit MatchFinder(Grid& grid);

    // The cube group a tap on `cell` takes: touching matchable items of its colour, none falling.
    // A group of no cells when the cell's item can't start one.
    [[nodiscard]] MatchGroup::Pooled GetSingleMatch(Cell* cell);
    // The touching special items (falling or not) a tap on a special item merges.
    [[nodiscard]] MatchGroup::Pooled GetComboMatch(Cell* cell);
    // The whole board cut into groups: cubes by colour, joinable special items together, falling
    // items included. A cell that can't group, met first as a neighbour, gets no group.
    void PopulateAllMatches(std::vector<MatchGroup::Pooled>& list);

private:
    [[nodiscard]] std::size_t IndexOf(const Cell& cell) const;
    void SearchSingle(Cell& from, MatchType color, MatchGroup& group);
    void SearchCombo(Cell& from, std::vector<char>& visited, MatchGroup& group);
    [[nodiscard]] MatchGroup::Pooled GetMatch(Cell& cell);
    void SearchAll(Cell& from, MatchType color, MatchGroup& group);

    Grid& _grid;
    int _width;
    int _height;
    std::vector<engine::Handle<Cell>> _existingCells;
    std::vector<char> _visited;                // board partition
    std::vector<char> _visitedForSingleMatch;  // tap groups
};

}  // namespace board
