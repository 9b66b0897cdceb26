/*
 * Rasterises a font's glyphs the first time they are asked for and packs them in rows, called
 * shelves, into one texture. GlyphFor answers from a cache or has Rasterise draw the glyph,
 * reserve its place and queue its pixels in CPU memory. SyncTexture later creates or grows the
 * texture and uploads the queue, so it has to run after the frame's lookups and before anything
 * draws with them. Glyph rectangles are in texture pixels, not fractions, so they stay valid when
 * the atlas grows taller.
 */
#include "engine/render/glyph_atlas.h"

#include "engine/render/renderer.h"
#include "engine/util/log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kPaddingPixels = 1;  // keeps linear filtering from bleeding between glyphs
// The texture is wide enough for a line of this many glyph cells, and first tall enough for a
// couple of shelves; it grows taller as glyphs come.
constexpr int kGlyphsAcross = 8;
constexpr int kFirstShelves = 2;
constexpr int kMinSidePixels = 64;
constexpr int kMaxSidePixels = 2048;
constexpr int kGrowStepPixels = 32;

int NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value)
        power *= 2;
    return power;
}

// Rounds up to a multiple of `step` for non-negative values: 62 with step 32 gives 93 / 32 * 32 =
// 64.
int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace

// Owns the font handle and this atlas's share of SDL_ttf. The font must close before TTF_Quit,
// which may shut the library down.
struct GlyphAtlas::Font {
    TTF_Font* font = nullptr;
    bool ttfStarted = false;
    ~Font() {
        if (font != nullptr) TTF_CloseFont(font);
        if (ttfStarted) TTF_Quit();
    }
};

GlyphAtlas::GlyphAtlas(Renderer& renderer, const std::filesystem::path& file, int pixelSize)
    : _renderer(renderer), _font(std::make_unique<Font>()), _pixelSize(std::max(1, pixelSize)) {
    // TTF_Init counts its callers, so every atlas may start and stop it.
    if (TTF_Init() != 0) {
        LogError("text: cannot start SDL_ttf: ", TTF_GetError());
        // Leaves the font null, so IsLoaded is false, lookups return nothing and kerning is 0.
        return;
    }
    _font->ttfStarted = true;
    _font->font = TTF_OpenFont(file.string().c_str(), _pixelSize);
    if (_font->font == nullptr) {
        LogError("text: cannot open font ", file.string(), ": ", TTF_GetError());
        return;
    }
    _cellHeight = static_cast<float>(TTF_FontHeight(_font->font));
    _lineSkip = static_cast<float>(TTF_FontLineSkip(_font->font));
    _ascent = static_cast<float>(TTF_FontAscent(_font->font));
    const int cell = TTF_FontHeight(_font->font) + kPaddingPixels;
    // The width is fixed from here on; only the height grows. A font 30 px high has a cell of 31,
    // so the width is 248 raised to 256 and the height 62 rounded to 64.
    _width = std::clamp(NextPowerOfTwo(cell * kGlyphsAcross), kMinSidePixels, kMaxSidePixels);
    _height =
        std::clamp(RoundUp(cell * kFirstShelves, kGrowStepPixels), kMinSidePixels, kMaxSidePixels);
}

GlyphAtlas::~GlyphAtlas() {
    // The renderer is held by reference, so it must outlive the atlas.
    if (_texture != TextureId::None) _renderer.DestroyTexture(_texture);
}

bool GlyphAtlas::IsLoaded() const {
    return _font->font != nullptr;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::GlyphFor(char32_t codepoint) {
    if (!IsLoaded()) return std::nullopt;
    if (auto found = _glyphs.find(codepoint); found != _glyphs.end()) return found->second;
    auto glyph = Rasterise(codepoint);
    // Failures are cached too, so a character the font lacks, or one that found no room, is not
    // tried again.
    _glyphs.emplace(codepoint, glyph);
    return glyph;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Rasterise(char32_t codepoint) {
    const auto ch = static_cast<Uint32>(codepoint);
    if (TTF_GlyphIsProvided32(_font->font, ch) == 0) return std::nullopt;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(_font->font, ch, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return std::nullopt;
    }
    Glyph glyph;
    glyph.advance = static_cast<float>(advance);
    glyph.left = static_cast<float>(std::min(0, minX));
    if (maxX <= minX || maxY <= minY) return glyph;  // a blank: advance only

    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(_font->font, ch, SDL_Color{255, 255, 255, 255});
    // If drawing fails, the glyph keeps its advance and the text its spacing.
    if (rendered == nullptr) return glyph;
    // RGBA32 means bytes in R, G, B, A order on any endianness, four per pixel, as the copy below
    // assumes.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return glyph;

    const int width = surface->w;
    const int height = surface->h;
    // The glyph doesn't fit on the current shelf, so a new one starts below the tallest glyph of
    // this one.
    if (_shelfX + width + kPaddingPixels > _width) {
        _shelfY += _shelfHeight + kPaddingPixels;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    const int top = _shelfY + kPaddingPixels + height;
    if (width + kPaddingPixels > _width || top > kMaxSidePixels) {
        if (!_reportedFull) {
            _reportedFull = true;
            LogWarning("text: glyph atlas of ", _pixelSize,
                       " px is full; further glyphs are left out");
        }
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    // Only the wanted height changes here; SyncTexture resizes the texture, so several growths
    // between syncs cost one resize. Growing by at least half keeps resizes rare: 64 becomes 96,
    // then 144 rounded to 160.
    if (top > _height) {
        _height = std::min(kMaxSidePixels,
                           RoundUp(std::max(top, _height + _height / 2), kGrowStepPixels));
    }
    PendingGlyph pending;
    pending.x = _shelfX + kPaddingPixels;
    pending.y = _shelfY + kPaddingPixels;
    pending.pixels.width = width;
    pending.pixels.height = height;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    pending.pixels.rgba.resize(rowBytes * static_cast<std::size_t>(height));
    SDL_LockSurface(surface);
    // Copied row by row because the surface's pitch may be larger than the packed row.
    for (int y = 0; y < height; ++y) {
        std::memcpy(pending.pixels.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(surface->pixels) + surface->pitch * y,
                    rowBytes);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);

    glyph.pixels = {static_cast<float>(pending.x), static_cast<float>(pending.y),
                    static_cast<float>(width), static_cast<float>(height)};
    // Padding goes left of and above each glyph: with the shelf at 0, a 10 px wide glyph sits at x
    // = 1 and the next at x = 12.
    _shelfX += width + kPaddingPixels;
    _shelfHeight = std::max(_shelfHeight, height);
    _pending.push_back(std::move(pending));
    return glyph;
}

float GlyphAtlas::Kerning(char32_t previous, char32_t next) const {
    if (!IsLoaded()) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(
        _font->font, static_cast<Uint32>(previous), static_cast<Uint32>(next)));
}

TextureId GlyphAtlas::SyncTexture() {
    // The height is compared as well, since a growth has to reach the texture.
    if (_pending.empty() && _textureHeight == _height) return _texture;
    if (_texture == TextureId::None) {
        _texture = _renderer.CreateBlankTexture(_width, _height, "glyph atlas");
    } else if (_textureHeight != _height) {
        // Glyphs uploaded earlier are not queued again, so growing must keep the texture's
        // contents.
        _renderer.GrowTexture(_texture, _width, _height);
    }
    _textureHeight = _height;
    for (const PendingGlyph& glyph : _pending)
        _renderer.UpdateTextureRegion(_texture, glyph.x, glyph.y, glyph.pixels);
    // The pixels live on in the texture only.
    _pending.clear();
    _pending.shrink_to_fit();
    return _texture;
}

}  // namespace engine
