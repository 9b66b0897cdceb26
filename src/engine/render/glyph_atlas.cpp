#include "engine/render/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kPaddingPixels = 1;  // keeps linear filtering from bleeding between glyphs
constexpr char32_t kFirstPreloaded = 32;
constexpr char32_t kLastPreloaded = 126;

int AtlasSideFor(int pixelSize) {
    if (pixelSize <= 24) return 256;
    if (pixelSize <= 48) return 512;
    return 1024;
}

}  // namespace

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
    const int side = AtlasSideFor(_pixelSize);
    _atlas.width = side;
    _atlas.height = side;
    _atlas.rgba.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4, 0);
    for (char32_t c = kFirstPreloaded; c <= kLastPreloaded; ++c)
        (void)GlyphFor(c);
}

GlyphAtlas::~GlyphAtlas() {
    if (_texture != TextureId::None) _renderer.DestroyTexture(_texture);
}

bool GlyphAtlas::IsLoaded() const {
    return _font->font != nullptr;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::GlyphFor(char32_t codepoint) {
    if (!IsLoaded()) return std::nullopt;
    if (auto found = _glyphs.find(codepoint); found != _glyphs.end()) return found->second;
    auto glyph = Rasterise(codepoint);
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
    if (rendered == nullptr) return glyph;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return glyph;

    const int width = surface->w;
    const int height = surface->h;
    if (_shelfX + width + kPaddingPixels > _atlas.width) {
        _shelfTop += _shelfHeight + kPaddingPixels;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (width + kPaddingPixels > _atlas.width ||
        _shelfTop + height + kPaddingPixels > _atlas.height) {
        if (!_reportedFull) {
            _reportedFull = true;
            LogWarning("text: glyph atlas of ", _pixelSize,
                       " px is full; further glyphs are left out");
        }
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    SDL_LockSurface(surface);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* target =
            _atlas.rgba.data() + (static_cast<std::size_t>(_shelfTop + kPaddingPixels + y) *
                                      static_cast<std::size_t>(_atlas.width) +
                                  static_cast<std::size_t>(_shelfX + kPaddingPixels)) *
                                     4;
        std::memcpy(target, static_cast<const std::uint8_t*>(surface->pixels) + surface->pitch * y,
                    rowBytes);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);

    const int top = _shelfTop + kPaddingPixels;
    glyph.pixels = {static_cast<float>(_shelfX + kPaddingPixels),
                    static_cast<float>(_atlas.height - top - height), static_cast<float>(width),
                    static_cast<float>(height)};
    _shelfX += width + kPaddingPixels;
    _shelfHeight = std::max(_shelfHeight, height);
    _dirty = true;
    return glyph;
}

float GlyphAtlas::Kerning(char32_t previous, char32_t next) const {
    if (!IsLoaded()) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(
        _font->font, static_cast<Uint32>(previous), static_cast<Uint32>(next)));
}

TextureId GlyphAtlas::SyncTexture() {
    if (!_dirty) return _texture;
    _dirty = false;
    if (_texture == TextureId::None) {
        _texture = _renderer.CreateTexture(_atlas, "glyph atlas");
    } else {
        _renderer.UpdateTexture(_texture, _atlas);
    }
    return _texture;
}

}  // namespace engine
