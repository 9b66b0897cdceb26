/*
 * Decodes UTF-8, measures it against a glyph atlas and emits one quad per glyph that has pixels.
 * Layout runs in two passes: the whole block is measured first, because the anchor needs its
 * height, then a pen walks line by line in atlas pixels with y up. Texture ids and normalised
 * coordinates are filled in last, once the atlas has its final size for this text.
 */
#include "engine/render/text_layout.h"

#include "engine/render/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Sums advances and kerning from `at` to the next newline or the end. `at` is a copy, so the
// caller's position stays put.
float LineWidthPixels(GlyphAtlas& atlas, std::string_view utf8, std::size_t at) {
    float width = 0;
    char32_t previous = 0;
    while (at < utf8.size() && utf8[at] != '\n') {
        const char32_t c = NextCodepoint(utf8, at);
        auto glyph = atlas.GlyphFor(c);
        if (!glyph) glyph = atlas.GlyphFor(kReplacement);
        if (!glyph) continue;
        if (previous != 0) width += atlas.Kerning(previous, c);
        width += glyph->advance;
        previous = c;
    }
    return width;
}

struct Block {
    float widthPixels = 0;
    int lines = 1;
};

// Empty text counts as one line of width 0, and a trailing newline opens another line: "a\n" has
// two, just as in LayoutText's loop.
Block MeasureBlock(GlyphAtlas& atlas, std::string_view utf8) {
    Block block;
    std::size_t at = 0;
    while (true) {
        block.widthPixels = std::max(block.widthPixels, LineWidthPixels(atlas, utf8, at));
        const std::size_t newline = utf8.find('\n', at);
        if (newline == std::string_view::npos) break;
        at = newline + 1;
        ++block.lines;
    }
    return block;
}

float BlockHeightPixels(const GlyphAtlas& atlas, int lines) {
    // The first line takes a full cell and later ones add a line skip: cell 40, skip 45 and 3
    // lines give 40 + 90 = 130.
    return atlas.CellHeight() + atlas.LineSkip() * static_cast<float>(lines - 1);
}

}  // namespace

// Needs at < utf8.size(), since the lead byte is read unchecked. At least one byte is consumed
// even on bad input, so callers' loops end. Example: E2 82 AC starts with 0x2, becomes 0x82, then
// 0x20AC.
char32_t NextCodepoint(std::string_view utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is not consumed, so a newline or letter after a
        // truncated character is still decoded by itself.
        if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        value = (value << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values past the Unicode range and surrogates. C0 80 decodes to 0,
    // below the 0x80 minimum for two bytes, so it becomes U+FFFD.
    if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    return value;
}

Vec2 MeasureText(GlyphAtlas& atlas, std::string_view utf8, float worldHeight) {
    // Also keeps the division below from seeing a zero cell height.
    if (!atlas.IsLoaded() || atlas.CellHeight() <= 0) return {};
    const float unitsPerPixel = worldHeight / atlas.CellHeight();
    const Block block = MeasureBlock(atlas, utf8);
    return {block.widthPixels * unitsPerPixel,
            BlockHeightPixels(atlas, block.lines) * unitsPerPixel};
}

Vec2 LayoutText(GlyphAtlas& atlas, std::string_view utf8, const TextStyle& style,
                std::vector<DrawCommand>& out) {
    if (!atlas.IsLoaded() || atlas.CellHeight() <= 0) return {};
    const float unitsPerPixel = style.worldHeight / atlas.CellHeight();
    const Block block = MeasureBlock(atlas, utf8);
    const float blockHeight = BlockHeightPixels(atlas, block.lines);

    // Pixel space with y up and the anchor at (0, 0).
    float top = 0;
    // `top` is the upper edge of the current line. For a block 130 high, Middle starts at 65 and
    // the block ends at -65; Bottom starts at 130 and ends at 0.
    switch (style.verticalAlignment) {
        case TextVerticalAlignment::Top:
            top = 0;
            break;
        case TextVerticalAlignment::Middle:
            top = blockHeight / 2;
            break;
        case TextVerticalAlignment::Bottom:
            top = blockHeight;
            break;
    }
    // `out` may already hold other commands; the final loop must touch only those added here.
    const std::size_t firstCommand = out.size();
    std::size_t at = 0;
    while (true) {
        const float lineWidth = LineWidthPixels(atlas, utf8, at);
        float pen = 0;
        switch (style.alignment) {
            case TextAlignment::Left:
                pen = 0;
                break;
            case TextAlignment::Center:
                pen = -lineWidth / 2;
                break;
            case TextAlignment::Right:
                pen = -lineWidth;
                break;
        }
        char32_t previous = 0;
        while (at < utf8.size() && utf8[at] != '\n') {
            char32_t c = NextCodepoint(utf8, at);
            auto glyph = atlas.GlyphFor(c);
            if (!glyph) {
                c = kReplacement;
                glyph = atlas.GlyphFor(c);
            }
            // Without even a replacement glyph the character takes no space, and the kerning pair
            // still starts at the last glyph found.
            if (!glyph) continue;
            if (previous != 0) pen += atlas.Kerning(previous, c);
            previous = c;
            // A glyph without pixels emits no quad but still moves the pen.
            if (glyph->pixels.width > 0 && glyph->pixels.height > 0) {
                const float left = pen + glyph->left;
                const float bottom = top - glyph->pixels.height;
                DrawCommand command;
                // Still in atlas pixels: dividing now would go wrong if a later glyph made the
                // atlas grow.
                command.uv = {glyph->pixels.x, glyph->pixels.y, glyph->pixels.width,
                              glyph->pixels.height};
                command.size = {glyph->pixels.width * unitsPerPixel,
                                glyph->pixels.height * unitsPerPixel};
                command.pivot = {0, 0};
                command.transform =
                    Affine2D::FromTRS({left * unitsPerPixel, bottom * unitsPerPixel}, 0, {1, 1})
                        .Then(style.transform);
                command.color = style.color;
                command.sortingLayer = style.sortingLayer;
                command.sortingOrder = style.sortingOrder;
                command.sequence = style.sequence;
                command.material = style.material;
                command.stencil = style.stencil;
                out.push_back(command);
            }
            pen += glyph->advance;
        }
        if (at >= utf8.size()) break;
        ++at;  // past '\n'
        top -= atlas.LineSkip();
    }
    // New glyphs may have landed in the atlas while laying out; upload once, then fix the ids
    // and turn atlas pixels into texture coordinates.
    const TextureId synced = atlas.SyncTexture();
    // Sizes are read after the last glyph lookup. A glyph at x 128 in an atlas 512 wide gets u =
    // 0.25.
    const auto width = static_cast<float>(atlas.AtlasWidth());
    const auto height = static_cast<float>(atlas.AtlasHeight());
    for (std::size_t i = firstCommand; i < out.size(); ++i) {
        DrawCommand& command = out[i];
        command.texture = synced;
        command.uv = {command.uv.x / width, command.uv.y / height, command.uv.width / width,
                      command.uv.height / height};
    }
    // The size leaves out style.transform, so a scaled label still reports its unscaled block.
    return {block.widthPixels * unitsPerPixel, blockHeight * unitsPerPixel};
}

}  // namespace engine
