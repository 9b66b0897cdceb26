/*
 * Lays text out lazily: setters that change the shape only mark the layout stale, and the next
 * size, glyph or draw call rebuilds the quads in the label's own space. Drawing copies those quads
 * onto the component's base command every frame, so colour, warps and the object's transform take
 * effect without a new layout.
 */
#include "engine/render/text_label.h"

#include "engine/core/game_object.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/render_service.h"

namespace engine {

void TextLabel::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _dirty = true;
}

void TextLabel::SetColor(Color color) {
    _color = color;
}

void TextLabel::SetCharacterSize(float worldHeight) {
    _worldHeight = worldHeight;
    _dirty = true;
}

void TextLabel::SetAlignment(TextAlignment alignment) {
    _alignment = alignment;
    _dirty = true;
}

void TextLabel::SetVerticalAlignment(TextVerticalAlignment alignment) {
    _verticalAlignment = alignment;
    _dirty = true;
}

void TextLabel::SetFont(std::string_view path, int pixelSize) {
    _font = std::string(path);
    _pixelSize = pixelSize;
    _dirty = true;
}

void TextLabel::Layout(GlyphAtlas& atlas) {
    _dirty = false;
    _glyphs.clear();
    TextStyle style;
    style.worldHeight = _worldHeight;
    style.alignment = _alignment;
    style.verticalAlignment = _verticalAlignment;
    _size = LayoutText(atlas, _text, style, _glyphs);
    // Read after LayoutText, which can itself add glyphs to the atlas; a value read earlier could
    // make the next draw lay out again for nothing.
    _atlasRevision = atlas.Revision();
}

void TextLabel::LayoutIfChanged() {
    if (!_dirty) return;
    Layout(gameObject().engine().GetService<RenderService>().GetFonts().Get(_font, _pixelSize));
}

Vec2 TextLabel::Size() {
    LayoutIfChanged();
    return _size;
}

std::span<const DrawCommand> TextLabel::GlyphQuads() {
    LayoutIfChanged();
    // The span views _glyphs, so the next layout invalidates it.
    return _glyphs;
}

void TextLabel::SetGlyphWarps(std::span<const Affine2D> warps) {
    _warps.assign(warps.begin(), warps.end());
}

void TextLabel::AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) {
    GlyphAtlas& atlas = context.fonts.Get(_font, _pixelSize);
    if (_dirty || atlas.Revision() != _atlasRevision) Layout(atlas);
    const DrawCommand base = BaseCommand();
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        const DrawCommand& glyph = _glyphs[i];
        DrawCommand command = base;
        command.texture = glyph.texture;
        command.uv = glyph.uv;
        command.size = glyph.size;
        command.pivot = glyph.pivot;
        // The warp comes before the object's transform, so it works in label space. With 2 warps
        // and 5 glyphs, glyphs 2 to 4 take the second branch.
        command.transform = i < _warps.size() ? glyph.transform.Then(_warps[i]).Then(base.transform)
                                              : glyph.transform.Then(base.transform);
        command.color = _color;
        out.push_back(command);
    }
}

}  // namespace engine
