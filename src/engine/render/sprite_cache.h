#pragma once
#include "engine/render/raster_cache.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Renderer;
struct Image;

// Sprites by asset path and rasterisation scale, loaded once and packed into shared atlas pages,
// so a board of many sprites draws in a few calls. An SVG drawn at scale s gets s times the
// pixels and s times the pixels per unit, so its world size doesn't depend on the scale. A
// missing or broken file logs once and gives an empty sprite. Pages grow in place; a sprite
// handed out earlier reads its current form through Refresh. The renderer must outlive the cache.
class SpriteCache final {
public:
    explicit SpriteCache(Renderer& renderer, float pixelsPerUnit = 100.0f);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // `path` is relative to the assets folder ("sprites/cube_red.svg"), or absolute.
    [[nodiscard]] Sprite Get(std::string_view path, float scale = 1.0f);
    // Decodes and uploads now what Get would load later, so the first draw doesn't stall.
    void Preload(std::span<const std::string_view> paths, float scale = 1.0f);
    // The screen's density changed by `factor`: every sprite is rasterised again at its scale
    // times `factor` (snapped), when that differs from the scale it has.
    void Rescale(float factor);
    // The current form of a sprite this cache handed out; any other sprite as it is.
    [[nodiscard]] Sprite Refresh(const Sprite& sprite) const;
    // Frees a sprite with a texture of its own (large art) until it is asked for again; sprites
    // handed out before draw nothing from then on. One on a shared page stays.
    void Release(std::string_view path, float scale = 1.0f);
    // Frees every sprite with a texture of its own whose slot `held` does not name (slots of
    // sprites this cache handed out that something still holds); atlas pages stay whole. The
    // number freed.
    int ReleaseUnheld(std::span<const SpriteSource> held);
    // Drops every sprite and its texture; sprites handed out before stay as they were.
    void Clear();
    // Sprites decoded so far, released ones included.
    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    // Textures the cache holds: atlas pages plus sprites too large for one.
    [[nodiscard]] std::size_t TextureCount() const;

    // SVG rasters come from and go to this folder's raster cache from now on (none: decoded
    // every time). Only a backend with pixels uses it.
    void UseDiskCache(std::optional<std::filesystem::path> dir);

    // Raster scales come in steps, so a slightly resized window reuses the rasters it has.
    [[nodiscard]] static float SnapScale(float scale);

private:
    struct Entry {
        std::string path;
        float requestedScale = 1.0f;  // unsnapped, so repeated rescales don't drift
        float scale = 1.0f;
        Sprite sprite;
        bool released = false;  // by Release: loaded again as a new entry when asked
    };
    struct Page {
        TextureId texture = TextureId::None;
        int width = 0;
        int height = 0;
        int shelfX = 0;
        int shelfY = 0;  // bottom of the open shelf, from the page's bottom
        int shelfHeight = 0;
    };

    [[nodiscard]] Sprite Load(std::string_view path, float scale, std::uint32_t slot);
    [[nodiscard]] std::optional<Image> Decode(const std::filesystem::path& file, float scale) const;
    [[nodiscard]] Sprite Place(const Image& image, std::string_view path);
    [[nodiscard]] Sprite PlaceOnPage(Page& page, const Image& image);
    void GrowPage(Page& page, int height);
    void DestroyTextures();
    void ReleaseKey(const std::string& key);

    Renderer& _renderer;
    float _pixelsPerUnit;
    std::uint32_t _id;
    std::uint32_t _revision = 1;
    std::unordered_map<std::string, std::uint32_t> _slots;  // path + '@' + scale -> entry index
    std::vector<Entry> _entries;
    std::vector<Page> _pages;
    std::vector<TextureId> _ownTextures;  // sprites too large for a page
    std::optional<RasterCache> _disk;
};

}  // namespace engine
