/*
 * Checks how a batch of collected pieces is turned into start delays, without a scene or engine.
 * The horizontal delay counts columns from the end of the batch nearer to the target, and the
 * vertical delay counts rows above the lowest piece of the same column. The second test looks at
 * the extremes gathered from the spots.
 */
#include "board/collect/collect_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace board {
namespace {

CollectSpot At(int x, int y) {
    return {CollectCell{x, y}, {static_cast<float>(x), static_cast<float>(y), 0.0f}};
}

// The expected delays stand in the order of the spots, not in the order of release.
struct BatchCase {
    const char* name;
    std::vector<CollectSpot> spots;
    engine::Vec3 target;
    std::vector<CollectDelay> expected;  // XDelay, YDelay, _orderNo, _startFromLeft
};

TEST(CollectBatching, DelaysFollowTheColumnAndTheNearerEnd) {
    const engine::Vec3 leftTarget{-5, 10, 0};
    const engine::Vec3 rightTarget{9, 10, 0};
    const BatchCase cases[] = {
        {"one column: rows above the lowest wait their height",
         {At(2, 2), At(2, 4), At(2, 3)},
         leftTarget,
         {{0, 0, 0, true}, {0, 2, 2, true}, {0, 1, 1, true}}},
        {"each column counts from its own lowest row",
         {At(1, 0), At(1, 2), At(3, 1), At(3, 2)},
         leftTarget,
         {{0, 0, 0, true}, {0, 2, 2, true}, {2, 0, 0, true}, {2, 1, 1, true}}},
        {"a slot nearer the right end releases from the right",
         {At(1, 0), At(1, 2), At(3, 1), At(4, 1)},
         rightTarget,
         {{3, 0, 0, false}, {3, 2, 2, false}, {1, 0, 0, false}, {0, 0, 0, false}}},
        {"a slot as near to both ends releases from the left",
         {At(0, 0), At(4, 0)},
         {2, 10, 0},
         {{0, 0, 0, true}, {4, 0, 0, true}}},
        {"a piece from no cell starts at once",
         {CollectSpot{std::nullopt, {5, 5, 0}}, At(3, 1), At(5, 1)},
         rightTarget,
         {{0, 0, 0, false}, {2, 0, 0, false}, {0, 0, 0, false}}},
    };
    // In the third case the columns span 1 to 4 and the target is at x 9, nearer the right end.
    // Column 1 therefore waits 4 - 1 = 3 and column 4 waits 0.
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BatchCollectDelays(c.spots, c.target), c.expected);
    }
}

TEST(CollectBatching, DataKeepsTheExtremesAndTheLowestRowPerColumn) {
    const std::vector<CollectSpot> spots{At(6, 3), At(2, 5), At(6, 1), At(8, 7)};
    const CollectData data = MakeCollectData(spots, {0, 10, 0});
    EXPECT_TRUE(data.IsSet);
    EXPECT_EQ(data.MinX, 2);
    EXPECT_EQ(data.MaxX, 8);
    EXPECT_EQ(data.MinY, 1);
    EXPECT_EQ(data.MaxY, 7);
    EXPECT_EQ(data._mostLeft->cell, (CollectCell{2, 5}));
    EXPECT_EQ(data._mostRight->cell, (CollectCell{8, 7}));
    // Column 6 holds rows 3 and 1 and keeps the lower one. Column 0 has no piece and keeps the
    // marker.
    EXPECT_EQ(data._minYForXs[6], 1);
    EXPECT_EQ(data._minYForXs[2], 5);
    EXPECT_EQ(data._minYForXs[0], CollectData::kNoRow);
    EXPECT_FALSE(MakeCollectData({}, {}).IsSet);
}

}  // namespace
}  // namespace board
