#pragma once
#include "engine/render/image.h"
#include "engine/render/texture_id.h"
#include "engine/util/math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Renderer;

// One font at one pixel size: metrics, and its glyphs rasterised on first use into one texture,
// shelf-packed from the bottom up. The texture starts small and grows taller in place, so glyph
// pixel rectangles stay valid while the texture's height (and so `Revision`) changes. Only each
// new glyph's pixels are sent, and none are kept once sent. Works without video: the headless
// renderer only keeps the texture's size. A font that can't be opened logs once and measures as
// zero.
class GlyphAtlas final {
public:
    struct Glyph {
        Rect pixels;        // in the atlas, y from the bottom; empty for blanks
        float left = 0;     // offset of the cell's left edge from the pen, pixels
        float advance = 0;  // pixels
    };

    GlyphAtlas(Renderer& renderer, const std::filesystem::path& file, int pixelSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] int PixelSize() const { return _pixelSize; }
    // Cell height (ascent + descent) and line distance, pixels.
    [[nodiscard]] float CellHeight() const { return _cellHeight; }
    [[nodiscard]] float LineSkip() const { return _lineSkip; }
    [[nodiscard]] float Ascent() const { return _ascent; }
    // Rasterises the glyph on first use; none when the font lacks it or the atlas is full.
    [[nodiscard]] std::optional<Glyph> GlyphFor(char32_t codepoint);
    // Pixels to add between the two glyphs.
    [[nodiscard]] float Kerning(char32_t previous, char32_t next) const;
    // Makes or grows the texture and uploads the glyphs added since the last call; the texture
    // id is stable once made.
    TextureId SyncTexture();
    [[nodiscard]] TextureId Texture() const { return _texture; }
    // The texture's size in pixels, which texture coordinates divide by.
    [[nodiscard]] int AtlasWidth() const { return _width; }
    [[nodiscard]] int AtlasHeight() const { return _height; }
    // Changes whenever texture coordinates handed out before would now be wrong.
    [[nodiscard]] int Revision() const { return _height; }

private:
    struct Font;
    struct PendingGlyph {
        int x = 0;
        int y = 0;
        Image pixels;
    };
    std::optional<Glyph> Rasterise(char32_t codepoint);

    Renderer& _renderer;
    std::unique_ptr<Font> _font;
    int _pixelSize;
    float _cellHeight = 0;
    float _lineSkip = 0;
    float _ascent = 0;
    int _width = 0;
    int _height = 0;
    int _textureHeight = 0;  // what the texture has now; below _height until the next sync
    int _shelfX = 0;
    int _shelfY = 0;  // bottom of the open shelf, from the texture's bottom
    int _shelfHeight = 0;
    bool _reportedFull = false;
    TextureId _texture = TextureId::None;
    std::vector<PendingGlyph> _pending;
    std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
};

}  // namespace engine
