#include "board/builder/border_builder.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/grid.h"
#include "board/core/sprite_slot.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <fmt/format.h>

namespace board {
namespace {

// Sprite index by the bits upper-left 8, upper-right 4, lower-left 2, lower-right 1; -1 nothing.
constexpr std::array<int, 16> kCornerSprites{
    -1,  // none
    6,   // lower-right
    8,   // lower-left
    7,   // lower-left, lower-right
    0,   // upper-right
    3,   // upper-right, lower-right
    10,  // upper-right, lower-left
    13,  // all but upper-left
    2,   // upper-left
    9,   // upper-left, lower-right
    5,   // upper-left, lower-left
    14,  // all but upper-right
    1,   // upper-left, upper-right
    11,  // all but lower-left
    12,  // all but lower-right
    4,   // all four
};

// Keypad positions relative to the cell's centre, in cell units.
constexpr std::array<engine::Vec3, 10> kPositionOffsets{{
    {0.0f, 0.0f, 0.0f},
    {-0.5f, -0.5f, 0.0f},
    {0.0f, -0.5f, 0.0f},
    {0.5f, -0.5f, 0.0f},
    {-0.5f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f},
    {0.5f, 0.0f, 0.0f},
    {-0.5f, 0.5f, 0.0f},
    {0.0f, 0.5f, 0.0f},
    {0.5f, 0.5f, 0.0f},
}};

bool ExistsAt(const Grid& grid, int x, int y) {
    if (!grid.IsInside(x, y)) return false;
    const Cell* cell = grid.At(x, y);
    return cell != nullptr && cell->Exists();
}

}  // namespace

std::optional<int> BorderSpriteFor(bool upperLeft, bool upperRight, bool lowerLeft,
                                   bool lowerRight) {
    const int bits =
        (upperLeft ? 8 : 0) | (upperRight ? 4 : 0) | (lowerLeft ? 2 : 0) | (lowerRight ? 1 : 0);
    const int sprite = kCornerSprites[static_cast<std::size_t>(bits)];
    return sprite < 0 ? std::nullopt : std::optional<int>(sprite);
}

CellBorders BordersOfCell(const Grid& grid, int x, int y) {
    const bool e = ExistsAt(grid, x, y);
    const bool b = ExistsAt(grid, x, y - 1);
    const bool l = ExistsAt(grid, x - 1, y);
    const bool lb = ExistsAt(grid, x - 1, y - 1);
    CellBorders borders{};
    if (e) borders[5] = BorderSpriteFor(true, true, true, true);
    borders[2] = BorderSpriteFor(e, e, b, b);
    borders[4] = BorderSpriteFor(l, e, l, e);
    borders[1] = BorderSpriteFor(l, e, lb, b);
    const bool lastColumn = x == grid.Width() - 1;
    const bool topRow = y == grid.Height() - 1;
    if (lastColumn) {
        if (topRow && e) borders[9] = BorderSpriteFor(false, false, true, false);
        borders[6] = BorderSpriteFor(e, false, e, false);
        borders[3] = BorderSpriteFor(e, false, b, false);
    }
    if (topRow) {
        borders[8] = BorderSpriteFor(false, false, e, e);
        borders[7] = BorderSpriteFor(false, false, l, e);
    }
    return borders;
}

void BorderBuilder::Build() {
    const Sorting sorting = DefinedSortingsExtensions::GetSorting(DefinedSorting::Borders);
    for (Cell* cell : _grid.WalkOnAll()) {
        if (cell == nullptr) continue;
        const CellBorders borders = BordersOfCell(_grid, cell->X(), cell->Y());
        for (std::size_t position = 1; position < borders.size(); ++position) {
            if (!borders[position]) continue;
            // Only used positions get an object: an unused one would be destroyed at once.
            engine::GameObject& object =
                engine::CreateGameObject(fmt::format("Border{}", position), &cell->gameObject());
            object.transform().SetLocalPosition(kPositionOffsets[position]);
            auto& slot = object.AddComponent<SpriteSlot>();
            slot.SetSorting(sorting);
            slot.SetSpritePath(_sprites[static_cast<std::size_t>(*borders[position])]);
        }
    }
}

}  // namespace board
