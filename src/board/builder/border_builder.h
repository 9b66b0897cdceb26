#pragma once
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace board {

class Grid;

inline constexpr int kBorderSpriteCount = 15;

// The board-edge sprites, indexed by which of the four cells around a grid point exist (see
// BorderSpriteFor).
inline constexpr std::array<std::string_view, kBorderSpriteCount> kBorderSprites{
    "sprites/borders/border_00.svg", "sprites/borders/border_01.svg",
    "sprites/borders/border_02.svg", "sprites/borders/border_03.svg",
    "sprites/borders/border_04.svg", "sprites/borders/border_05.svg",
    "sprites/borders/border_06.svg", "sprites/borders/border_07.svg",
    "sprites/borders/border_08.svg", "sprites/borders/border_09.svg",
    "sprites/borders/border_10.svg", "sprites/borders/border_11.svg",
    "sprites/borders/border_12.svg", "sprites/borders/border_13.svg",
    "sprites/borders/border_14.svg",
};

// The sprite for a grid point (or an edge, with both cells of a side equal) from which of its
// four neighbouring cells exist; none when no cell does.
[[nodiscard]] std::optional<int> BorderSpriteFor(bool upperLeft, bool upperRight, bool lowerLeft,
                                                 bool lowerRight);

// The sprites of one cell's nine border positions, laid out like a numeric keypad (1 bottom-left
// corner ... 5 centre ... 9 top-right corner; index 0 unused). Each cell dresses its bottom-left
// corner and its bottom and left edges; the last column and the top row also close the board.
using CellBorders = std::array<std::optional<int>, 10>;
[[nodiscard]] CellBorders BordersOfCell(const Grid& grid, int x, int y);

// Dresses the board's edge: one sprite object per used border position of every cell, drawn
// under the items.
class BorderBuilder final {
public:
    BorderBuilder(Grid& grid, std::span<const std::string_view, kBorderSpriteCount> sprites)
        : _grid(grid), _sprites(sprites) {}

    void Build();

private:
    Grid& _grid;
    std::span<const std::string_view, kBorderSpriteCount> _sprites;
};

}  // namespace board
