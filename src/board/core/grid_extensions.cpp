/*
 * Sorts the offsets around a centre cell into rings by squared distance and turns them into a
 * grid's cells. Offsets builds the ring table once and GetCircles reads it on each call, so only
 * the bounds checks and cell lookups depend on the grid.
 */
#include "board/core/grid_extensions.h"

#include "board/core/cell.h"
#include "board/core/grid.h"

namespace board {
namespace {

// Highest squared distance of each ring; ring k starts just above ring k - 1's bound.
constexpr std::array<int, GridExtensions::kRingCount> kRingBandTop{2,  5,  10, 18, 29,
                                                                   41, 53, 68, 85, 128};
// The farthest offset is a corner, 8 * 8 + 8 * 8 = 128, so the last band must end there; a change
// of kReach needs new bands.
static_assert(kRingBandTop.back() == 2 * GridExtensions::kReach * GridExtensions::kReach);

// The first band that reaches the distance wins: offset (3, 4) gives 25, above 18 and within 29,
// so ring 4.
int RingOf(int squaredDistance) {
    for (int ring = 0; ring < GridExtensions::kRingCount; ++ring) {
        if (squaredDistance <= kRingBandTop[static_cast<std::size_t>(ring)]) return ring;
    }
    return GridExtensions::kRingCount - 1;
}

}  // namespace

const std::array<GridExtensions::Ring, GridExtensions::kRingCount>& GridExtensions::Offsets() {
    static const std::array<Ring, kRingCount> offsets = [] {
        std::array<Ring, kRingCount> rings;
        for (int dx = -kReach; dx <= kReach; ++dx) {
            for (int dy = -kReach; dy <= kReach; ++dy) {
                // The centre itself is in no ring.
                if (dx == 0 && dy == 0) continue;
                rings[static_cast<std::size_t>(RingOf(dx * dx + dy * dy))].push_back(
                    {static_cast<float>(dx), static_cast<float>(dy)});
            }
        }
        return rings;
    }();
    return offsets;
}

std::map<int, std::vector<engine::Handle<Cell>>> GridExtensions::GetCircles(
    const Grid& grid, const Cell& centerPoint) {
    std::map<int, std::vector<engine::Handle<Cell>>> circles;
    const std::array<Ring, kRingCount>& rings = Offsets();
    for (int ring = 0; ring < kRingCount; ++ring) {
        std::vector<engine::Handle<Cell>> cells;
        for (const engine::Vec2 offset : rings[static_cast<std::size_t>(ring)]) {
            const int x = centerPoint.X() + static_cast<int>(offset.x);
            const int y = centerPoint.Y() + static_cast<int>(offset.y);
            // Checked first because At logs an error off the board.
            if (!grid.IsInside(x, y)) continue;
            if (Cell* cell = grid.At(x, y)) cells.emplace_back(*cell);
        }
        if (!cells.empty()) circles.emplace(ring, std::move(cells));
    }
    return circles;
}

}  // namespace board
