#pragma once
#include "engine/render/mesh_renderer.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace board {

class Grid;

// How far the board's mask reaches past the board below and to the sides, in cells: far enough
// that only the top edge ever clips.
inline constexpr float kBoardMaskReach = 100.0f;

// The shape items may draw in, with cell (x, y) centred on `cellOrigin` + (x, y): one quad per
// column that has cells, from far below up to the top of its highest cell. The outer columns
// reach far out sideways. Holes below a column's top stay inside.
[[nodiscard]] std::vector<engine::MeshQuad> BoardMaskQuads(const Grid& grid,
                                                           engine::Vec2 cellOrigin = {});

// Makes `itemContainer` a mask of the board's shape, so items dropping in appear from behind the
// frame's top edge; the cells may sit in another container of the same scale. A second call
// reshapes the same mask.
void AddBoardMask(engine::GameObject& itemContainer, const Grid& grid);

}  // namespace board
