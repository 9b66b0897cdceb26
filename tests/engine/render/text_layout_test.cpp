/*
 * Lays out short strings with a real font and checks the measured size, the quads, the glyph
 * texture and the UTF-8 decoding beneath. LayoutText appends a draw command per visible glyph to
 * the caller's list and returns the size of the text, while the atlas adds glyphs to its texture
 * when they are first needed. The tests therefore depend on the order of their calls: an upload
 * count or atlas height is taken after a first layout and compared after a second. NullRenderer
 * records the uploads, so no display is needed.
 */
#include "engine/render/text_layout.h"

#include "engine/render/glyph_atlas.h"
#include "engine/render/null/null_renderer.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

// The system copy of the bundled font, so the test needs no build step.
const std::filesystem::path kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The ends start out reversed, so the first quad replaces both. With no quads min stays above max.
struct LeftEdge {
    float min = 1e9f;
    float max = -1e9f;
};

// Looks at corner 0 for the left and corner 1 for the right, which is enough for upright,
// unmirrored text but would miss the true extent of a rotated line.
LeftEdge Span(const std::vector<DrawCommand>& commands) {
    LeftEdge span;
    for (const DrawCommand& c : commands) {
        std::array<Vec2, 4> corners;
        c.Corners(corners);
        span.min = std::min(span.min, corners[0].x);
        span.max = std::max(span.max, corners[1].x);
    }
    return span;
}

TEST(LayoutText, MeasuresHeadlessAndEmitsOneQuadPerVisibleGlyph) {
    NullRenderer renderer;
    GlyphAtlas atlas(renderer, kFont, 32);
    ASSERT_TRUE(atlas.IsLoaded());
    std::vector<DrawCommand> out;
    TextStyle style;
    style.worldHeight = 1.0f;
    style.color = Color::FromHex(0x336699);
    style.sortingLayer = 2;
    style.sortingOrder = 50;
    const Vec2 size = LayoutText(atlas, "Moves 25", style, out);
    // Eight characters, seven quads.
    EXPECT_EQ(out.size(), 7u);  // the space has no quad
    EXPECT_GT(size.x, 2.0f);
    EXPECT_FLOAT_EQ(size.y, 1.0f);
    for (const DrawCommand& c : out) {
        EXPECT_EQ(c.texture, atlas.Texture());
        EXPECT_EQ(c.color, style.color);
        EXPECT_EQ(c.sortingLayer, 2);
        EXPECT_EQ(c.sortingOrder, 50);
    }
    EXPECT_TRUE(renderer.Texture(atlas.Texture()).has_value());
    // Widths come from the font's own advances, so two narrow letters measure less than two wide
    // ones at the same height.
    EXPECT_LT(MeasureText(atlas, "ii", 1.0f).x, MeasureText(atlas, "WW", 1.0f).x);
}

TEST(LayoutText, AlignmentPutsTheAnchorAtTheLeftCentreOrRightEdge) {
    NullRenderer renderer;
    GlyphAtlas atlas(renderer, kFont, 24);
    const float width = MeasureText(atlas, "Level", 1.0f).x;
    struct Case {
        TextAlignment alignment;
        float expectedLeft;
    };
    const Case cases[] = {{TextAlignment::Left, 0.0f},
                          {TextAlignment::Center, -width / 2},
                          {TextAlignment::Right, -width}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        std::vector<DrawCommand> out;
        TextStyle style;
        style.worldHeight = 1.0f;
        style.alignment = c.alignment;
        // Moves the anchor to x = 3, so the expected left edge is 3, 3 - width / 2 or 3 - width.
        // At the origin a transform that was ignored would go unnoticed.
        style.transform = Affine2D::FromTRS({3, 0}, 0, {1, 1});
        (void)LayoutText(atlas, "Level", style, out);
        // Glyph cells start at the pen, so the first one starts at the line's left edge.
        EXPECT_NEAR(Span(out).min, 3 + c.expectedLeft, 0.05f);
        EXPECT_NEAR(Span(out).max - Span(out).min, width, 0.1f);
    }
}

TEST(LayoutText, NewlinesStackLinesDownward) {
    NullRenderer renderer;
    GlyphAtlas atlas(renderer, kFont, 24);
    std::vector<DrawCommand> out;
    TextStyle style;
    style.worldHeight = 1.0f;
    const Vec2 size = LayoutText(atlas, "A\nB", style, out);
    ASSERT_EQ(out.size(), 2u);
    // Two lines at a height of 1 must measure clearly more than one line does.
    EXPECT_GT(size.y, 1.5f);
    // y points up, so the first line has the larger ty.
    EXPECT_GT(out[0].transform.ty, out[1].transform.ty);
}

TEST(GlyphAtlas, UploadsOnlyTheRegionOfEachNewGlyph) {
    NullRenderer renderer;
    GlyphAtlas atlas(renderer, kFont, 48);
    std::vector<DrawCommand> out;
    (void)LayoutText(atlas, "A", TextStyle{}, out);
    // Taken once A is in the atlas, so whatever was sent for the texture and for A is already
    // counted.
    const std::size_t before = renderer.Uploads().size();
    (void)LayoutText(atlas, "AB", TextStyle{}, out);  // only B is new
    ASSERT_EQ(renderer.Uploads().size(), before + 1);
    const NullRenderer::Upload& upload = renderer.Uploads().back();
    // B is in the atlas by now, so this lookup sends nothing; the last count in the test would
    // show it if it did.
    const auto b = atlas.GlyphFor(U'B');
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(upload.texture, atlas.Texture());
    EXPECT_EQ(upload.pixels, b->pixels);
    (void)LayoutText(atlas, "BA", TextStyle{}, out);  // nothing new: nothing sent
    EXPECT_EQ(renderer.Uploads().size(), before + 1);
}

TEST(GlyphAtlas, StartsSmallAndGrowsKeepingEveryGlyphInPlace) {
    NullRenderer renderer;
    GlyphAtlas atlas(renderer, kFont, 48);
    std::vector<DrawCommand> out;
    (void)LayoutText(atlas, "A", TextStyle{}, out);
    const auto a = atlas.GlyphFor(U'A');
    ASSERT_TRUE(a.has_value());
    const int firstHeight = atlas.AtlasHeight();
    EXPECT_LE(firstHeight * atlas.AtlasWidth(), 512 * 512);  // sized for a few glyphs, not all
    (void)LayoutText(atlas, "BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                     TextStyle{}, out);
    EXPECT_GT(atlas.AtlasHeight(), firstHeight);
    // The texture handle is asked for again after the growth, not kept from before, and the
    // renderer's copy must have grown along with the atlas.
    EXPECT_EQ(renderer.Texture(atlas.Texture())->height, atlas.AtlasHeight());
    // Quads laid out earlier point at these pixels, so a glyph that moved would make them show
    // something else.
    EXPECT_EQ(atlas.GlyphFor(U'A')->pixels, a->pixels);
}

TEST(LayoutText, MissingFontLogsAndMeasuresAsNothing) {
    // In place before the atlas is built, so an error logged while the font loads is caught as
    // well.
    LogCapture capture;
    NullRenderer renderer;
    GlyphAtlas atlas(renderer, "/no/such/font.ttf", 24);
    std::vector<DrawCommand> out;
    EXPECT_FALSE(atlas.IsLoaded());
    EXPECT_EQ(LayoutText(atlas, "abc", TextStyle{}, out), Vec2{});
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "/no/such/font.ttf"));
}

TEST(NextCodepoint, DecodesUtf8AndReplacesMalformedBytes) {
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<char32_t> expected;
    };
    // C3 A9 decodes as (0x03 << 6) | 0x29 = 0xE9. A sequence that is cut short or overlong gives
    // one U+FFFD for its two bytes, not one for each. The stray byte is written as two literals
    // because "\x80a" would be read as a single longer hex escape.
    const Case cases[] = {
        {"ascii", "Ab", {U'A', U'b'}},
        {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", {0xE9, 0x20AC}},
        {"four bytes", "\xF0\x9F\x8D\x93", {0x1F353}},
        {"stray continuation",
         "\x80"
         "a",
         {0xFFFD, U'a'}},
        {"cut short", "\xE2\x82", {0xFFFD}},
        {"overlong", "\xC0\xAF", {0xFFFD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char32_t> decoded;
        // NextCodepoint moves this offset on. It must advance by at least one byte even on
        // malformed input, or the loop would not end.
        std::size_t at = 0;
        while (at < c.text.size())
            decoded.push_back(NextCodepoint(c.text, at));
        EXPECT_EQ(decoded, c.expected);
    }
}

}  // namespace
}  // namespace engine
