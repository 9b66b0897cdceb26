#include "engine/render/sprite_cache.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>

#include "engine/paths.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// What a decode told about a file, for backends that never draw: a headless engine needs only
// the size, and tests and the bot make many engines. Shared by every cache in the process; the
// file's time and length tell when it changed.
struct KnownSize {
    std::filesystem::file_time_type written;
    std::uintmax_t bytes = 0;
    int width = 0;
    int height = 0;
    float scale = 1.0f;
};

std::unordered_map<std::string, KnownSize>& KnownSizes() {
    static std::unordered_map<std::string, KnownSize> sizes;
    return sizes;
}

struct FileStamp {
    std::filesystem::file_time_type written;
    std::uintmax_t bytes = 0;
};

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    const auto bytes = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return FileStamp{written, bytes};
}

}  // namespace

SpriteCache::~SpriteCache() {
    Clear();
}

Sprite SpriteCache::Get(std::string_view path, float scale) {
    std::string key = fmt::format("{}@{}", path, scale);
    if (auto found = _sprites.find(key); found != _sprites.end()) return found->second;

    const std::filesystem::path relative(path);
    const std::filesystem::path file = relative.is_absolute() ? relative : Paths::Asset(path);
    Sprite sprite;
    const bool sizeOnly = !_renderer.HasPixels();
    const std::optional<FileStamp> stamp = sizeOnly ? StampOf(file) : std::nullopt;
    std::string sizeKey = sizeOnly ? fmt::format("{}@{}", file.string(), scale) : std::string();
    if (stamp) {
        const auto known = KnownSizes().find(sizeKey);
        if (known != KnownSizes().end() && known->second.written == stamp->written &&
            known->second.bytes == stamp->bytes) {
            Image size;
            size.width = known->second.width;
            size.height = known->second.height;
            size.scale = known->second.scale;
            const TextureId texture = _renderer.CreateTexture(size, path);
            sprite = Sprite::Whole(texture, size.width, size.height, _pixelsPerUnit * size.scale);
            _sprites.emplace(std::move(key), sprite);
            return sprite;
        }
    }
    // A failed load is cached too: it has logged once and stays an empty sprite.
    if (auto image = LoadImageFile(file, scale)) {
        const TextureId texture = _renderer.CreateTexture(*image, path);
        sprite = Sprite::Whole(texture, image->width, image->height, _pixelsPerUnit * image->scale);
        if (stamp) {
            KnownSizes().insert_or_assign(
                std::move(sizeKey),
                KnownSize{stamp->written, stamp->bytes, image->width, image->height, image->scale});
        }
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
