/*
 * Checks that each level sits exactly one spacing above the one before, that a button of radius
 * 0.5 fits within the tile's width, and that the first and last levels lie strictly inside the
 * content's ends.
 */
#include "map/map_layout.h"

#include "map/map_manager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace map {
namespace {

TEST(MapLayout, TheRoadClimbsOneStepALevelAndStaysOnTheArt) {
    constexpr float kButtonRadius = 0.5f;
    for (int level = 1; level <= MapManager::TOTAL_LEVEL_COUNT; ++level) {
        const engine::Vec2 at = MapLayout::LevelPosition(level);
        ASSERT_LE(std::abs(at.x) + kButtonRadius, MapLayout::kTileWidth * 0.5f) << level;
        // Level 1 has no level below it to measure from.
        if (level > 1) {
            ASSERT_FLOAT_EQ(at.y - MapLayout::LevelPosition(level - 1).y, MapLayout::kLevelSpacing);
        }
    }
    EXPECT_GT(MapLayout::LevelPosition(1).y, MapLayout::ContentBottom());
    EXPECT_LT(MapLayout::LevelPosition(MapManager::TOTAL_LEVEL_COUNT).y, MapLayout::ContentTop());
}

}  // namespace
}  // namespace map
