#pragma once
#include "engine/util/math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace board {

// A board cell by column and row (row 0 at the bottom).
struct CollectCell {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const CollectCell&) const = default;
};

// Where one piece of a batch started: its cell (none for pieces that come from no cell) and
// that cell's resting world position.
struct CollectSpot {
    std::optional<CollectCell> cell;
    engine::Vec3 restingPosition;
};

// The extent of the pieces one goal slot receives in a frame.
struct CollectData {
    static constexpr int kColumns = 9;  // boards are at most nine columns wide
    static constexpr int kNoRow = 10;

    float MinX = 1000;
    float MaxX = -1000;
    float MinY = 1000;
    float MaxY = -1000;
    std::optional<CollectSpot> _mostLeft;
    std::optional<CollectSpot> _mostRight;
    // The lowest row of the batch in each column.
    std::array<int, kColumns> _minYForXs{kNoRow, kNoRow, kNoRow, kNoRow, kNoRow,
                                         kNoRow, kNoRow, kNoRow, kNoRow};
    bool IsSet = false;
    // Released from the left end: the target is no farther from the left-most cell.
    bool StartFromLeft = true;
};

// The staggering one piece gets from its batch.
struct CollectDelay {
    float XDelay = 0;  // columns from the end the batch is released from
    float YDelay = 0;  // rows above the batch's lowest row in its column
    int _orderNo = 0;
    bool _startFromLeft = true;
    constexpr bool operator==(const CollectDelay&) const = default;
};

[[nodiscard]] CollectData MakeCollectData(std::span<const CollectSpot> spots, engine::Vec3 target);
// One delay per spot, in order. Pieces without a cell, or outside the nine columns, start at once.
[[nodiscard]] std::vector<CollectDelay> BatchCollectDelays(std::span<const CollectSpot> spots,
                                                           engine::Vec3 target);

}  // namespace board
