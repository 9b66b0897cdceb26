/*
 * Builds a mask mesh from the grid's column heights and puts it on the item container. The cells
 * may hang under another container, so the grid's origin is first converted into the item
 * container's space, and the quads are laid out from there.
 */
#include "board/builder/board_mask.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/grid.h"
#include "engine/core/game_object.h"
#include "shell/masking/sprite_mask.h"

#include <optional>
#include <string>

namespace board {
namespace {

constexpr std::string_view kBoardMaskMeshName = "BoardMask";
constexpr float kHalfCell = 0.5f;
// Before the borders (5) and every item (300 and up): the mask costs one draw and splits no run
// of items.
constexpr int kBoardMaskSortingOrder = 0;

// Scans from the top down, so holes under the highest cell don't matter. A column without cells
// gives none and gets no quad.
std::optional<int> HighestCellRow(const Grid& grid, int x) {
    for (int y = grid.Height() - 1; y >= 0; --y) {
        const Cell* cell = grid.At(x, y);
        if (cell != nullptr && cell->Exists()) return y;
    }
    return std::nullopt;
}

}  // namespace

std::vector<engine::MeshQuad> BoardMaskQuads(const Grid& grid, engine::Vec2 cellOrigin) {
    std::vector<engine::MeshQuad> quads;
    std::optional<int> firstColumn;
    for (int x = 0; x < grid.Width(); ++x) {
        const std::optional<int> top = HighestCellRow(grid, x);
        if (!top) continue;
        const bool first = !firstColumn;
        if (first) firstColumn = x;
        const float centre = cellOrigin.x + static_cast<float>(x);
        // With the origin at (0, 0), a first column whose top cell is in row 8 runs from x =
        // -100.5 to 0.5 and from y = -100.5 to 8.5. Later columns start half a cell left of their
        // centre and are one wide.
        const float left = centre - kHalfCell - (first ? kBoardMaskReach : 0.0f);
        const float bottom = cellOrigin.y - kHalfCell - kBoardMaskReach;
        const float topEdge = cellOrigin.y + static_cast<float>(*top) + kHalfCell;
        quads.push_back({{left, bottom, centre + kHalfCell - left, topEdge - bottom}});
    }
    // Widens the last column to the right; a lone column reaches out on both sides.
    if (!quads.empty()) quads.back().position.width += kBoardMaskReach;
    return quads;
}

namespace {

// Where cell (0, 0)'s centre falls in `space`, read from any cell of the board.
engine::Vec2 CellOrigin(const Grid& grid, const engine::GameObject& space) {
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            const Cell* cell = grid.At(x, y);
            if (cell == nullptr) continue;
            // Any cell will do, even a hole, since subtracting its own column and row leads back
            // to (0, 0). This relies on cells being one unit apart in `space`.
            const engine::Vec3 world = cell->transform().Position();
            const engine::Vec2 local = space.transform().InverseTransformPoint({world.x, world.y});
            return {local.x - static_cast<float>(x), local.y - static_cast<float>(y)};
        }
    }
    return {};
}

}  // namespace

void AddBoardMask(engine::GameObject& itemContainer, const Grid& grid) {
    auto& filter = itemContainer.GetComponentOrAdd<engine::MeshFilter>();
    filter.SetMesh(
        {std::string(kBoardMaskMeshName), BoardMaskQuads(grid, CellOrigin(grid, itemContainer))});
    auto& renderer = itemContainer.GetComponentOrAdd<engine::MeshRenderer>();
    renderer.SetSortingLayerId(DefinedSortingsExtensions::MechanicsLayerId());
    renderer.SetSortingOrder(kBoardMaskSortingOrder);
    // The mask component is added only once, while the mesh above is replaced on each call.
    shell::SpriteMask* mask = shell::SpriteMask::getSpriteMask(itemContainer);
    if (mask == nullptr) {
        mask = &itemContainer.AddComponent<shell::SpriteMask>();
        mask->SetType(shell::SpriteMask::Type::CustomMesh);
    }
}

}  // namespace board
