#pragma once
#include "engine/util/math.h"

namespace map {

// Where things sit on the road, in the road's own space (level 1 near y = 0, the road climbing).
// The art is drawn for a road 7 units wide.
struct MapLayout {
    static constexpr float kLevelSpacing = 1.25f;
    // Background art repeats every this many levels; every episode is a whole number of tiles.
    static constexpr int kLevelsPerTile = 5;
    static constexpr float kTileHeight = kLevelSpacing * kLevelsPerTile;
    static constexpr float kTileWidth = 7.0f;
    static constexpr float kRoadSwing = 1.85f;
    // Room the scroll leaves below level 1 and above the last level (the panels cover it).
    static constexpr float kBottomRoom = 2.4f;
    static constexpr float kTopRoom = 2.8f;

    // The centre of a level's button.
    [[nodiscard]] static engine::Vec2 LevelPosition(int levelNo);
    // The road's centre line at a fractional level (between two buttons).
    [[nodiscard]] static engine::Vec2 RoadPoint(float level);
    // The lowest and highest y the scroll may bring into view.
    [[nodiscard]] static float ContentBottom();
    [[nodiscard]] static float ContentTop();
};

}  // namespace map
