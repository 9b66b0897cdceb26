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

DragScroll::DragScroll(float contentBottom, float contentTop, float viewBottom, float viewTop)
    : _min(viewTop - contentTop), _max(std::max(viewTop - contentTop, viewBottom - contentBottom)) {
    _offset = _max;
}

void DragScroll::SetOffset(float offset) {
    _offset = std::clamp(offset, _min, _max);
}

void DragScroll::Press(float y) {
    _pressed = true;
    _dragging = false;
    _pressY = y;
    _pressOffset = _offset;
}

bool DragScroll::Move(float y) {
    if (!_pressed) return false;
    if (!_dragging && std::abs(y - _pressY) < kDragStart) return false;
    _dragging = true;
    SetOffset(_pressOffset + (y - _pressY));
    return true;
}

}  // namespace map
