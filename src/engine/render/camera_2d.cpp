/*
 * Converts between screen pixels and world units around the viewport's centre, flipping y.
 */
#include "engine/render/camera_2d.h"

namespace engine {

Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
    const float unitsPerPixel = UnitsPerPixel();
    // With the default camera, pixel (270, 0) is 480 above centre, so 480 * 10 / 960 gives world y
    // 5.
    return {_position.x + (screen.x - _origin.x - _viewport.x / 2) * unitsPerPixel,
            _position.y - (screen.y - _origin.y - _viewport.y / 2) * unitsPerPixel};
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
    const float unitsPerPixel = UnitsPerPixel();
    if (unitsPerPixel <= 0) return {};
    return {_origin.x + _viewport.x / 2 + (world.x - _position.x) / unitsPerPixel,
            _origin.y + _viewport.y / 2 - (world.y - _position.y) / unitsPerPixel};
}

}  // namespace engine
