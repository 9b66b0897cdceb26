#pragma once
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <array>
#include <map>
#include <vector>

namespace board {

class Cell;
class Grid;

// The cells around a centre cell grouped into ten rings of growing distance, over the 17 x 17
// square around it. Ring k holds the offsets whose squared distance lies in band k; within a ring
// offsets run by column offset, then row offset. The double disco ball hits ring after ring.
class GridExtensions final {
public:
    static constexpr int kRingCount = 10;
    static constexpr int kReach = 8;

    using Ring = std::vector<engine::Vec2>;
    // Built once, on first use.
    [[nodiscard]] static const std::array<Ring, kRingCount>& Offsets();

    // Ring index to the grid's cell objects of that ring, in ring order; offsets off the grid are
    // skipped and rings left empty are absent. Whether a cell exists on the board is the caller's
    // to ask. Built anew on every call.
    [[nodiscard]] static std::map<int, std::vector<engine::Handle<Cell>>> GetCircles(
        const Grid& grid, const Cell& centerPoint);
};

}  // namespace board
