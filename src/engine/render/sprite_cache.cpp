/*
 * Loads image files into textures and hands out sprites that can be brought up to date later. Get
 * looks up path and scale; on a miss Load decodes the file and Place puts it on a shared atlas
 * page or in its own texture. Entries are never removed singly, so a slot number in a sprite stays
 * valid until Clear. Page growth, rescaling and release change stored sprites and bump _revision,
 * which Refresh compares with the sprite's own to decide whether to fetch the current form.
 */
#include "engine/render/sprite_cache.h"

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>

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

// Pages are this wide and start this tall, then grow in height up to the limit; sprites are
// padded by one pixel of their own edge so filtering never reaches a neighbour.
constexpr int kPageWidth = 1024;
constexpr int kFirstPageHeight = 128;
constexpr int kMaxPageHeight = 2048;
constexpr int kGrowStepPixels = 64;
constexpr int kGutterPixels = 1;
// Art this large on a side gets a texture of its own, which Release can free.
constexpr int kOwnTextureSide = 512;
constexpr float kScaleStep = 0.25f;

// Starts at 1 because cache 0 in a SpriteSource means the sprite came from no cache.
std::uint32_t gNextCacheId = 1;

// The image with its edge pixels repeated once around it.
Image Extruded(const Image& image) {
    // The clamps below map the outer ring to the nearest edge pixel: a 2x2 image becomes 4x4, its
    // columns reading source columns 0, 0, 1, 1. Width and height must be at least 1, or the clamp
    // bounds cross.
    Image padded;
    padded.width = image.width + 2 * kGutterPixels;
    padded.height = image.height + 2 * kGutterPixels;
    padded.rgba.resize(static_cast<std::size_t>(padded.width) *
                       static_cast<std::size_t>(padded.height) * 4);
    for (int y = 0; y < padded.height; ++y) {
        const int sourceY = std::clamp(y - kGutterPixels, 0, image.height - 1);
        for (int x = 0; x < padded.width; ++x) {
            const int sourceX = std::clamp(x - kGutterPixels, 0, image.width - 1);
            const std::size_t from =
                (static_cast<std::size_t>(sourceY) * image.width + sourceX) * 4;
            const std::size_t to = (static_cast<std::size_t>(y) * padded.width + x) * 4;
            std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        padded.rgba.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return padded;
}

// Decoded pixels, every one of them of full alpha (a size-only image has none).
bool IsSolid(const Image& image) {
    if (image.rgba.empty()) return false;
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
        if (image.rgba[alpha] != 255) return false;
    }
    return true;
}

// Decoded pixels, every one of them fully transparent (a size-only image has none).
bool IsClear(const Image& image) {
    if (image.rgba.empty()) return false;
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
        if (image.rgba[alpha] != 0) return false;
    }
    return true;
}

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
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

SpriteCache::SpriteCache(Renderer& renderer, float pixelsPerUnit)
    : _renderer(renderer), _pixelsPerUnit(pixelsPerUnit), _id(gNextCacheId++) {}

SpriteCache::~SpriteCache() {
    DestroyTextures();
}

// Nearest quarter step, never below 0.25: 1.1 is 4.4 steps, rounded to 4, so 1.0, while 0.05 would
// round to 0 and is lifted to 0.25.
float SpriteCache::SnapScale(float scale) {
    return std::max(kScaleStep, std::round(scale / kScaleStep) * kScaleStep);
}

Sprite SpriteCache::Get(std::string_view path, float scale) {
    std::string key = fmt::format("{}@{}", path, scale);
    if (auto found = _slots.find(key); found != _slots.end()) {
        Sprite sprite = _entries[found->second].sprite;
        sprite.source.revision = _revision;
        return sprite;
    }
    // This is the index the entry will take, so nothing else may be appended to _entries before
    // the push_back below.
    const auto slot = static_cast<std::uint32_t>(_entries.size());
    // A failed load is cached too: it has logged once and stays an empty sprite.
    Sprite sprite = Load(path, scale, slot);
    _entries.push_back({std::string(path), scale, scale, sprite});
    _slots.emplace(std::move(key), slot);
    sprite.source.revision = _revision;
    return sprite;
}

void SpriteCache::Preload(std::span<const std::string_view> paths, float scale) {
    for (const std::string_view path : paths)
        (void)Get(path, scale);
}

Sprite SpriteCache::Load(std::string_view path, float scale, std::uint32_t slot) {
    const std::filesystem::path relative(path);
    const std::filesystem::path file = relative.is_absolute() ? relative : Paths::Asset(path);
    Sprite sprite;
    const bool sizeOnly = !_renderer.HasPixels();
    const std::optional<FileStamp> stamp = sizeOnly ? StampOf(file) : std::nullopt;
    std::string sizeKey = sizeOnly ? fmt::format("{}@{}", file.string(), scale) : std::string();
    std::optional<Image> image;
    // A remembered size replaces decoding only while both time and length match. The image then
    // has empty rgba, so neither opaque nor clear gets set.
    if (stamp) {
        const auto known = KnownSizes().find(sizeKey);
        if (known != KnownSizes().end() && known->second.written == stamp->written &&
            known->second.bytes == stamp->bytes) {
            image.emplace();
            image->width = known->second.width;
            image->height = known->second.height;
            image->scale = known->second.scale;
        }
    }
    if (!image) {
        image = Decode(file, scale);
        if (image && stamp) {
            KnownSizes().insert_or_assign(
                std::move(sizeKey),
                KnownSize{stamp->written, stamp->bytes, image->width, image->height, image->scale});
        }
    }
    if (image && !image->IsEmpty()) {
        sprite = Place(*image, path);
        // Density follows the decoded scale so that world size doesn't: 64 px at 100 per unit and
        // 128 px at scale 2, thus 200 per unit, both span 0.64 units.
        sprite.pixelsPerUnit = _pixelsPerUnit * image->scale;
        // Slots are stored plus one so that 0 can mean none; the revision is filled in when the
        // sprite is handed out.
        sprite.source = {_id, slot + 1, 0};
        sprite.opaque = IsSolid(*image);
        sprite.clear = IsClear(*image);
    }
    return sprite;
}

void SpriteCache::UseDiskCache(std::optional<std::filesystem::path> dir) {
    _disk.reset();
    if (dir) _disk.emplace(std::move(*dir));
}

// Only SVG files go through the disk cache, and only when the renderer has pixels. It is asked
// with the file's bytes and the scale, not the path. A file that can't be read still goes to
// LoadImageFile, so failures take one route.
std::optional<Image> SpriteCache::Decode(const std::filesystem::path& file, float scale) const {
    if (!_disk || !_renderer.HasPixels() || file.extension() != ".svg")
        return LoadImageFile(file, scale);
    const std::optional<std::string> source = ReadFile(file);
    if (!source) return LoadImageFile(file, scale);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(source->data()),
                                              source->size());
    if (std::optional<Image> cached = _disk->Find(bytes, scale)) return cached;
    std::optional<Image> image = LoadImageFile(file, scale);
    if (image && !image->IsEmpty()) (void)_disk->Store(bytes, scale, *image);
    return image;
}

Sprite SpriteCache::Place(const Image& image, std::string_view path) {
    const int cellWidth = image.width + 2 * kGutterPixels;
    const int cellHeight = image.height + 2 * kGutterPixels;
    // A side of exactly 512 still goes on a page, in a cell of 514; 513 gets its own texture.
    if (cellWidth > kPageWidth || cellHeight > kMaxPageHeight || image.width > kOwnTextureSide ||
        image.height > kOwnTextureSide) {
        const TextureId texture =
            image.rgba.empty() ? _renderer.CreateBlankTexture(image.width, image.height, path)
                               : _renderer.CreateTexture(image, path);
        if (texture != TextureId::None) _ownTextures.push_back(texture);
        return Sprite::Whole(texture, image.width, image.height, _pixelsPerUnit);
    }
    for (Page& page : _pages) {
        // PlaceOnPage opens a new shelf when the open one is too full across.
        const bool onOpenShelf = page.shelfX + cellWidth <= page.width;
        const int bottom = onOpenShelf ? page.shelfY : page.shelfY + page.shelfHeight;
        // Checked against the limit, not the page's present height, because PlaceOnPage grows the
        // page when needed. The shelf choice here must match the one made there, or a cell could
        // end past the limit.
        if (bottom + cellHeight <= kMaxPageHeight) return PlaceOnPage(page, image);
    }
    Page page;
    page.width = kPageWidth;
    page.height =
        std::min(kMaxPageHeight, std::max(kFirstPageHeight, RoundUp(cellHeight, kGrowStepPixels)));
    page.texture = _renderer.CreateBlankTexture(page.width, page.height, "sprite atlas");
    _pages.push_back(page);
    return PlaceOnPage(_pages.back(), image);
}

// Fills the page in shelves, left to right and from the bottom up. Only the topmost shelf is open,
// so a taller cell can still raise its height without touching others. On a fresh page a 100x40
// image takes a 102x42 cell at (0, 0); its pixelRect starts at (1, 1) and the next cell at x =
// 102.
Sprite SpriteCache::PlaceOnPage(Page& page, const Image& image) {
    const int cellWidth = image.width + 2 * kGutterPixels;
    const int cellHeight = image.height + 2 * kGutterPixels;
    if (page.shelfX + cellWidth > page.width) {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    const int top = page.shelfY + cellHeight;
    // Growth comes before the upload and before textureHeight is read below, so both see the final
    // size.
    if (top > page.height) GrowPage(page, top);
    const int x = page.shelfX;
    const int y = page.shelfY;
    page.shelfX += cellWidth;
    page.shelfHeight = std::max(page.shelfHeight, cellHeight);
    if (!image.rgba.empty() && _renderer.HasPixels()) {
        _renderer.UpdateTextureRegion(page.texture, x, y, Extruded(image));
    }
    Sprite sprite;
    sprite.texture = page.texture;
    sprite.textureWidth = page.width;
    sprite.textureHeight = page.height;
    sprite.pixelRect = {static_cast<float>(x + kGutterPixels),
                        static_cast<float>(y + kGutterPixels), static_cast<float>(image.width),
                        static_cast<float>(image.height)};
    sprite.pixelsPerUnit = _pixelsPerUnit;
    return sprite;
}

// Needing 130 on a page of 128 takes max(130, 192) and gives 192; a small overflow there aims at
// 288 and gives 320.
void SpriteCache::GrowPage(Page& page, int height) {
    // Grow by half again at least, so a page fills in a few steps rather than one per shelf.
    const int grown = std::min(
        kMaxPageHeight, RoundUp(std::max(height, page.height + page.height / 2), kGrowStepPixels));
    _renderer.GrowTexture(page.texture, page.width, grown);
    page.height = grown;
    // pixelRect counts from the bottom and stays right, but UvRect divides by textureHeight, so
    // stored sprites need the new height. Copies held outside get it through Refresh.
    for (Entry& entry : _entries) {
        if (entry.sprite.texture == page.texture) entry.sprite.textureHeight = grown;
    }
    ++_revision;
}

// requestedScale keeps the unrounded product so that small factors add up. For a lone entry at
// 1.0, a factor of 1.1 still snaps to 1.0 and reloads nothing; a second one gives 1.21, which
// snaps to 1.25 and reloads.
void SpriteCache::Rescale(float factor) {
    bool changed = false;
    for (Entry& entry : _entries) {
        entry.requestedScale *= factor;
        changed = changed || SnapScale(entry.requestedScale) != entry.scale;
    }
    if (!changed) return;
    DestroyTextures();
    _slots.clear();
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        if (entry.released) continue;
        entry.scale = SnapScale(entry.requestedScale);
        entry.sprite = Load(entry.path, entry.scale, static_cast<std::uint32_t>(slot));
        // Two entries can land on one key: 1.0 and 1.25 times 0.4 both snap to 0.5. The later one
        // takes the key, and the earlier stays reachable by slot.
        _slots.insert_or_assign(fmt::format("{}@{}", entry.path, entry.scale),
                                static_cast<std::uint32_t>(slot));
    }
    ++_revision;
}

Sprite SpriteCache::Refresh(const Sprite& sprite) const {
    const SpriteSource& source = sprite.source;
    if (source.cache != _id || source.revision == _revision || source.slot == 0 ||
        source.slot > _entries.size()) {
        return sprite;
    }
    // An entry emptied by release has a default source, so the sprite becomes empty and later
    // calls leave it alone.
    Sprite current = _entries[source.slot - 1].sprite;
    current.pivot = sprite.pivot;  // a caller's own pivot stays
    current.source.revision = _revision;
    return current;
}

std::size_t SpriteCache::TextureCount() const {
    return _pages.size() + _ownTextures.size();
}

// Entries keep their old texture ids here, so a caller that lives on must reload or drop them, as
// Rescale and Clear do.
void SpriteCache::DestroyTextures() {
    for (const Page& page : _pages) {
        if (page.texture != TextureId::None) _renderer.DestroyTexture(page.texture);
    }
    for (const TextureId texture : _ownTextures)
        _renderer.DestroyTexture(texture);
    _pages.clear();
    _ownTextures.clear();
}

void SpriteCache::Release(std::string_view path, float scale) {
    ReleaseKey(fmt::format("{}@{}", path, scale));
}

void SpriteCache::ReleaseKey(const std::string& key) {
    const auto found = _slots.find(key);
    if (found == _slots.end()) return;
    Entry& entry = _entries[found->second];
    const auto own = std::find(_ownTextures.begin(), _ownTextures.end(), entry.sprite.texture);
    // Sprites on a page share its texture, so only an entry with a texture of its own is released;
    // for others this does nothing.
    if (entry.sprite.texture == TextureId::None || own == _ownTextures.end()) return;
    _renderer.DestroyTexture(entry.sprite.texture);
    _ownTextures.erase(own);
    entry.sprite = Sprite{};
    // The entry keeps its place so later slots don't shift. Rescale skips it, and a new Get for
    // the same key appends a fresh entry.
    entry.released = true;
    _slots.erase(found);
    // Sprites handed out find the emptied entry on their next Refresh.
    ++_revision;
}

int SpriteCache::ReleaseUnheld(std::span<const SpriteSource> held) {
    // Keys are gathered first because ReleaseKey erases from _slots, which would upset the loop
    // walking it.
    std::vector<std::string> unheld;
    for (const auto& [key, slot] : _slots) {
        const Entry& entry = _entries[slot];
        const bool own = std::find(_ownTextures.begin(), _ownTextures.end(),
                                   entry.sprite.texture) != _ownTextures.end();
        const bool isHeld = std::ranges::any_of(held, [this, slot](const SpriteSource& source) {
            return source.cache == _id && source.slot == slot + 1;
        });
        if (own && !isHeld) unheld.push_back(key);
    }
    for (const std::string& key : unheld)
        ReleaseKey(key);
    return static_cast<int>(unheld.size());
}

// Refresh hands sprites from before this call back unchanged, so callers must Get them again.
void SpriteCache::Clear() {
    DestroyTextures();
    _slots.clear();
    _entries.clear();
    // Sprites handed out before must not find the entries that take their slots next.
    _id = gNextCacheId++;
}

}  // namespace engine
