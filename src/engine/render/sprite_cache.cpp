#include "engine/render/sprite_cache.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/paths.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

SpriteCache::~SpriteCache() {
    Clear();
}

Sprite SpriteCache::Get(std::string_view path, float scale) {
    std::string key = fmt::format("{}@{}", path, scale);
    if (auto found = _sprites.find(key); found != _sprites.end()) return found->second;

    const std::filesystem::path relative(path);
    const std::filesystem::path file = relative.is_absolute() ? relative : Paths::Asset(path);
    Sprite sprite;
    // A failed load is cached too: it has logged once and stays an empty sprite.
    if (auto image = LoadImageFile(file, scale)) {
        const TextureId texture = _renderer.CreateTexture(*image, path);
        sprite = Sprite::Whole(texture, image->width, image->height, _pixelsPerUnit * image->scale);
    }
    _sprites.emplace(std::move(key), sprite);
    return sprite;
}

void SpriteCache::Clear() {
    for (const auto& [key, sprite] : _sprites) {
        if (sprite.texture != TextureId::None) _renderer.DestroyTexture(sprite.texture);
    }
    _sprites.clear();
}

}  // namespace engine
