#pragma once
#include "engine/util/math.h"

namespace engine {

// An orthographic camera: it shows `halfHeight` world units above and below its position, and as
// much width as the viewport's aspect gives. Screen pixels have y down from the top-left corner
// of the drawable; the viewport is the drawable's part the camera draws into, at `origin` pixels
// from that corner (all of it unless a portrait area was cut out of a wide window). World y
// points up.
class Camera2D final {
public:
    Camera2D() = default;
    Camera2D(Vec2 position, float halfHeight, Vec2 viewportPixels)
        : _position(position), _halfHeight(halfHeight), _viewport(viewportPixels) {}

    [[nodiscard]] Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) { _position = position; }
    [[nodiscard]] float HalfHeight() const { return _halfHeight; }
    void SetHalfHeight(float halfHeight) { _halfHeight = halfHeight; }
    [[nodiscard]] Vec2 ViewportPixels() const { return _viewport; }
    void SetViewportPixels(Vec2 pixels) { _viewport = pixels; }
    [[nodiscard]] Vec2 ViewportOrigin() const { return _origin; }
    void SetViewportOrigin(Vec2 pixels) { _origin = pixels; }
    // The whole drawable: the viewport and, beside it, the bars of a wide window.
    [[nodiscard]] Vec2 DrawablePixels() const {
        return {_viewport.x + 2 * _origin.x, _viewport.y + 2 * _origin.y};
    }

    [[nodiscard]] float Aspect() const {
        return _viewport.y > 0 ? _viewport.x / _viewport.y : 1.0f;
    }
    [[nodiscard]] float HalfWidth() const { return _halfHeight * Aspect(); }
    // The world rectangle the camera shows.
    [[nodiscard]] Rect WorldBounds() const {
        return {_position.x - HalfWidth(), _position.y - _halfHeight, 2 * HalfWidth(),
                2 * _halfHeight};
    }
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen) const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const;
    bool operator==(const Camera2D&) const = default;
    // World units per screen pixel (the same on both axes).
    [[nodiscard]] float UnitsPerPixel() const {
        return _viewport.y > 0 ? 2 * _halfHeight / _viewport.y : 0.0f;
    }

private:
    Vec2 _position;
    float _halfHeight = 5.0f;
    Vec2 _viewport{540, 960};
    Vec2 _origin;
};

}  // namespace engine
