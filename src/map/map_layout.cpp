#include "map/map_layout.h"

#include "persistence/player/game_levels.h"

#include <algorithm>
#include <cmath>

namespace map {
namespace {

// A slow swing with a second, faster one on top, so the road never settles into a pattern.
constexpr float kSwingPerLevel = 0.52f;
constexpr float kWobblePerLevel = 1.37f;
constexpr float kWobbleShare = 0.18f;

}  // namespace

engine::Vec2 MapLayout::RoadPoint(float level) {
    const float swing = std::sin(level * kSwingPerLevel) * (1.0f - kWobbleShare) +
                        std::sin(level * kWobblePerLevel) * kWobbleShare;
    return {swing * kRoadSwing, (level - 0.5f) * kLevelSpacing};
}

engine::Vec2 MapLayout::LevelPosition(int levelNo) {
    return RoadPoint(static_cast<float>(levelNo));
}

float MapLayout::ContentBottom() {
    return -kBottomRoom;
}

float MapLayout::ContentTop() {
    return persistence::TOTAL_LEVEL_COUNT * kLevelSpacing + kTopRoom;
}

}  // namespace map
