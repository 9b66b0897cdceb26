#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/sprite.h"

namespace engine {

class Renderer;

// Sprites by asset path and rasterisation scale, loaded once. An SVG drawn at scale s gets s times
// the pixels and s times the pixels per unit, so its world size doesn't depend on the scale. A
// missing or broken file logs once and gives an empty sprite. The renderer must outlive the cache.
class SpriteCache final {
public:
    explicit SpriteCache(Renderer& renderer, float pixelsPerUnit = 100.0f)
        : _renderer(renderer), _pixelsPerUnit(pixelsPerUnit) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // `path` is relative to the assets folder ("sprites/cube_red.svg"), or absolute.
    [[nodiscard]] Sprite Get(std::string_view path, float scale = 1.0f);
    // Drops every sprite and its texture.
    void Clear();
    [[nodiscard]] std::size_t Size() const { return _sprites.size(); }

private:
    Renderer& _renderer;
    float _pixelsPerUnit;
    std::unordered_map<std::string, Sprite> _sprites;  // key: path + '@' + scale
};

}  // namespace engine
