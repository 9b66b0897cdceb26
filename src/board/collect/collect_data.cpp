/*
 * Turns the cells of one batch into start delays. MakeCollectData finds the batch's outer columns,
 * the lowest row in each column and the end nearer the target, and BatchCollectDelays measures
 * every spot against those figures. Both work from their arguments alone and keep nothing between
 * calls. Spots without a cell are left out of the extent but still get an entry in the result.
 */
#include "board/collect/collect_data.h"

#include <algorithm>

namespace board {
namespace {

bool InColumns(const CollectCell& cell) {
    return cell.x >= 0 && cell.x < CollectData::kColumns;
}

}  // namespace

CollectData MakeCollectData(std::span<const CollectSpot> spots, engine::Vec3 target) {
    CollectData data;
    for (const CollectSpot& spot : spots) {
        if (!spot.cell) continue;
        const CollectCell cell = *spot.cell;
        const auto x = static_cast<float>(cell.x);
        const auto y = static_cast<float>(cell.y);
        // On a tie the earlier spot stays the left-most, as a later one must have a smaller column
        // to replace it.
        if (x < data.MinX) {
            data.MinX = x;
            data._mostLeft = spot;
        }
        if (x > data.MaxX) {
            data.MaxX = x;
            data._mostRight = spot;
        }
        data.MinY = std::min(data.MinY, y);
        data.MaxY = std::max(data.MaxY, y);
        if (InColumns(cell)) {
            int& lowest = data._minYForXs[static_cast<std::size_t>(cell.x)];
            lowest = std::min(lowest, cell.y);
        }
        data.IsSet = true;
    }
    // A batch with no cells has no ends to measure, so StartFromLeft keeps its default of true.
    if (data.IsSet) {
        const float toLeft = (target - data._mostLeft->restingPosition).Length();
        const float toRight = (target - data._mostRight->restingPosition).Length();
        data.StartFromLeft = toLeft <= toRight;
    }
    return data;
}

std::vector<CollectDelay> BatchCollectDelays(std::span<const CollectSpot> spots,
                                             engine::Vec3 target) {
    const CollectData data = MakeCollectData(spots, target);
    std::vector<CollectDelay> delays(spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        CollectDelay& delay = delays[i];
        delay._startFromLeft = data.StartFromLeft;
        const std::optional<CollectCell>& cell = spots[i].cell;
        if (!cell || !InColumns(*cell)) continue;
        const int lowest = data._minYForXs[static_cast<std::size_t>(cell->x)];
        // Cells (2,3), (2,5) and (4,1) get row delays 0, 2 and 0. Released from the left their
        // column delays are 0, 0 and 2; from the right they are 2, 2 and 0.
        delay.YDelay = static_cast<float>(cell->y - lowest);
        const auto x = static_cast<float>(cell->x);
        delay.XDelay = data.StartFromLeft ? x - data.MinX : data.MaxX - x;
        delay._orderNo = static_cast<int>(delay.YDelay);
    }
    return delays;
}

}  // namespace board
