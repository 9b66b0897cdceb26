#pragma once
#include "engine/render/texture_id.h"
#include "engine/util/math.h"

#include <cstdint>

namespace engine {

// Which cache entry a sprite came from, and at which state of the cache; a sprite made by hand
// has none. Lets a cache hand out the current form of a sprite after its atlas page grew or the
// screen's density changed.
struct SpriteSource {
    std::uint32_t cache = 0;  // 0: not from a cache
    std::uint32_t slot = 0;
    std::uint32_t revision = 0;
};

// A rectangle of a texture with a pivot and a pixel density. Value type: copy freely. An empty
// sprite (no pixels) draws nothing; headless runs keep the sizes with no texture.
struct Sprite {
    TextureId texture = TextureId::None;
    int textureWidth = 0;  // pixels of the whole texture
    int textureHeight = 0;
    Rect pixelRect;          // region in texture pixels, y from the bottom
    Vec2 pivot{0.5f, 0.5f};  // in [0, 1] of the region, (0, 0) bottom-left
    float pixelsPerUnit = 100.0f;
    SpriteSource source;
    // Every pixel of the region is solid: drawn at full colour, it needs no blending.
    bool opaque = false;
    // Every pixel of the region is fully transparent: drawn, it changes nothing.
    bool clear = false;

    [[nodiscard]] bool IsEmpty() const { return pixelRect.width <= 0 || pixelRect.height <= 0; }
    // Size in world units.
    [[nodiscard]] Vec2 WorldSize() const {
        return {pixelRect.width / pixelsPerUnit, pixelRect.height / pixelsPerUnit};
    }
    // The region in texture coordinates, v from the bottom (GL's convention).
    [[nodiscard]] Rect UvRect() const {
        if (textureWidth <= 0 || textureHeight <= 0) return {0, 0, 1, 1};
        const auto w = static_cast<float>(textureWidth);
        const auto h = static_cast<float>(textureHeight);
        return {pixelRect.x / w, pixelRect.y / h, pixelRect.width / w, pixelRect.height / h};
    }
    // A sprite over the whole texture.
    static Sprite Whole(TextureId texture, int width, int height, float pixelsPerUnit,
                        Vec2 pivot = {0.5f, 0.5f}) {
        return {texture,        width,
                height,         {0, 0, static_cast<float>(width), static_cast<float>(height)},
                pivot,          pixelsPerUnit,
                SpriteSource{}, false};
    }
};

}  // namespace engine
