#pragma once
#include "engine/render/fonts.h"
#include "engine/render/render_component.h"
#include "engine/render/text_layout.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

// A line (or lines) of text at its object's transform. The glyph quads are laid out again only
// when the text or its look changes (or the glyph atlas grew); each frame they are only moved to
// the object. Size and glyphs can be asked headless too: they lay out with the engine's fonts.
class TextLabel final : public RenderComponent {
public:
    TextLabel() = default;
    explicit TextLabel(std::string text) : _text(std::move(text)) {}

    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text);
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color);
    // Height of one line in world units.
    [[nodiscard]] float CharacterSize() const { return _worldHeight; }
    void SetCharacterSize(float worldHeight);
    [[nodiscard]] TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);
    [[nodiscard]] TextVerticalAlignment VerticalAlignment() const { return _verticalAlignment; }
    void SetVerticalAlignment(TextVerticalAlignment alignment);
    // A font file under assets ("fonts/DejaVuSans-Bold.ttf") rasterised at `pixelSize`.
    void SetFont(std::string_view path, int pixelSize);
    // Size of the laid-out block in world units.
    [[nodiscard]] Vec2 Size();
    // One quad per visible glyph, in the label's own space.
    [[nodiscard]] std::span<const DrawCommand> GlyphQuads();
    // Moves each glyph quad by its own map in the label's space (text effects bend and pop the
    // letters this way); warps past the glyph count are ignored, missing ones leave a glyph be.
    void SetGlyphWarps(std::span<const Affine2D> warps);
    void ClearGlyphWarps() { _warps.clear(); }
    [[nodiscard]] std::span<const Affine2D> GlyphWarps() const { return _warps; }

    void AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) override;

private:
    void Layout(GlyphAtlas& atlas);
    // Lays out with the engine's fonts when the text or its look changed since the last layout.
    void LayoutIfChanged();

    std::string _text;
    Color _color = Color::White();
    float _worldHeight = 0.5f;
    TextAlignment _alignment = TextAlignment::Center;
    TextVerticalAlignment _verticalAlignment = TextVerticalAlignment::Middle;
    std::string _font{kFontRegular};
    int _pixelSize = 32;
    bool _dirty = true;
    int _atlasRevision = -1;           // of the atlas the quads were laid out on
    std::vector<DrawCommand> _glyphs;  // in the label's own space
    std::vector<Affine2D> _warps;      // per glyph, applied before the label's transform
    Vec2 _size;
};

}  // namespace engine
