#pragma once
#include "board/core/cell.h"  // the cell views below read handles to cells
#include "board/core/direction.h"
#include "board/core/match_group.h"
#include "engine/core/object.h"

#include <memory>
#include <ranges>
#include <span>
#include <vector>

namespace board {

class Cell;
class Item;
class Level;
class MatchFinder;

// The board: a Width x Height array of cells indexed [x, y] (row 0 at the bottom), the list of
// the cells that exist and the board's match finder. Made once per level by the builder from a
// filled array; it never changes shape. The cells' objects live in the scene; the grid refers to
// them by handle and unlinks them when it goes.
class Grid final {
public:
    // `cells` holds Width * Height cells, column by column from x = 0, each column from y = 0 up.
    Grid(int width, int height, std::vector<engine::Handle<Cell>> cells);
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] int LongestSideLength() const { return std::max(_width, _height); }
    [[nodiscard]] Level* CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(Level* level) { _currentLevel = level; }

    // The cell at column x, row y; none (and a log line) off the array.
    [[nodiscard]] Cell* At(int x, int y) const;
    void SetAt(int x, int y, Cell* cell);
    [[nodiscard]] bool IsInside(int x, int y) const {
        return x >= 0 && x < _width && y >= 0 && y < _height;
    }

    // The existing cells, column by column from the left, bottom row first.
    [[nodiscard]] auto WalkOnExistings() const {
        return std::span(_existingCells) | std::views::transform(&ToCell);
    }
    // Every cell, existing or not, in the same order.
    [[nodiscard]] auto WalkOnAll() const {
        return std::span(_cellGrid) | std::views::transform(&ToCell);
    }
    [[nodiscard]] std::span<const engine::Handle<Cell>> ExistingCells() const {
        return _existingCells;
    }

    // The neighbour in one of the eight directions, whether it exists or not; none at the edge.
    [[nodiscard]] Cell* GetCellWithDirection(const Cell* source, Direction direction) const;

    // Takes every finger-down tint off the board.
    void DisableHighlights();
    // The group a tap on the cell would take: touching special items for a special item, else
    // the cube group. None when the cell is none or empty.
    [[nodiscard]] MatchGroup::Pooled GetMatch(Cell* cell);
    // The board cut into groups (hints, stuck-board checks, the first-move guarantee).
    void PopulateAllMatchesIntoList(std::vector<MatchGroup::Pooled>& list);

    [[nodiscard]] MatchFinder& GetMatchFinder() { return *_matchFinder; }

    // --- taps and explosions
    // A finger lifted on the cell (none: outside the board). Shakes what can't be played, blasts
    // a cube group, sets off a special item or merges touching ones into a combo, and spends the
    // move; the whole tap is handled within the frame.
    void UserPerfomedTouchOnCell(Cell* cell);
    // Hits the cell's item; true when the item accepted the hit. `group` is given only for the
    // cells of a tapped cube group, whose one score popup collects what its cells and their
    // neighbours add to it.
    bool ExplodeCell(Cell* cell, MatchGroup* group);
    // Puts the item a broken wrapper released on the cell.
    static void CreateSubItem(Item* item, Cell& cell);

private:
    static Cell* ToCell(const engine::Handle<Cell>& handle) { return handle.Get(); }
    [[nodiscard]] std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) +
               static_cast<std::size_t>(y);
    }

    int _width;
    int _height;
    std::vector<engine::Handle<Cell>> _cellGrid;  // [x * Height + y]
    std::vector<engine::Handle<Cell>> _existingCells;
    std::unique_ptr<MatchFinder> _matchFinder;
    Level* _currentLevel = nullptr;
};

}  // namespace board
