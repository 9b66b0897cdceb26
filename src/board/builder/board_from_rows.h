#pragma once
#include "board/core/grid.h"
#include "board/core/level.h"
#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace board {

class Cell;
class Item;

// Makes the item for a token that is not a cube, under the item container; none leaves the
// cell empty.
using RowsItemMaker = std::function<Item*(char token, engine::GameObject& itemContainer)>;

// A board of cells and items made from text: the scene objects ("Board" with "CellContainer"
// and "ItemContainer", centred on the origin) and the model over them. Dropping it detaches the
// items from the level and destroys the objects (at the end of the frame).
class RowsBoard final {
public:
    RowsBoard(engine::GameObject& root, int width, int height,
              std::vector<engine::Handle<Cell>> cells);
    ~RowsBoard();
    RowsBoard(const RowsBoard&) = delete;
    RowsBoard& operator=(const RowsBoard&) = delete;

    [[nodiscard]] Grid& GetGrid() { return *_grid; }
    [[nodiscard]] Level& GetLevel() { return *_level; }
    [[nodiscard]] engine::GameObject* Root() const { return _root.Get(); }
    [[nodiscard]] engine::GameObject* ItemContainer() const;

private:
    engine::Handle<engine::GameObject> _root;
    std::unique_ptr<Level> _level;
    std::unique_ptr<Grid> _grid;
};

// Builds a board from rows of tokens, top row first (row 0 is the last line). One character per
// cell; spaces are ignored. Y R B G P O: a cube of that colour; '.': a hole (no cell);
// '-': an empty cell; anything else goes to `maker` (without one, or when it makes nothing, the
// cell stays empty and a warning names the token). Short rows are padded with holes.
// Every column's highest cell is its refill cell. Needs a current engine.
[[nodiscard]] std::unique_ptr<RowsBoard> BuildBoardFromRows(std::span<const std::string_view> rows,
                                                            const RowsItemMaker& maker = {});

// The cube letter of a colour ('?' for none).
[[nodiscard]] char CubeToken(MatchType color);

}  // namespace board
