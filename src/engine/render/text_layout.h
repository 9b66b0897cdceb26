#pragma once
#include "engine/render/draw_command.h"
#include "engine/util/math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GlyphAtlas;

enum class TextAlignment : std::int32_t { Left, Center, Right };
enum class TextVerticalAlignment : std::int32_t { Top, Middle, Bottom };

// How a string is laid out and drawn. `worldHeight` is the height one line of the font's cell
// takes in world units; the label's origin is the anchor point the alignments name (e.g. Center +
// Middle: the block's centre).
struct TextStyle {
    float worldHeight = 0.5f;
    TextAlignment alignment = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    Color color = Color::White();
    Affine2D transform;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::uint64_t sequence = 0;  // every glyph of the label shares it (they never overlap)
    MaterialId material = MaterialId::Default;
    StencilMode stencil;
};

// Turns UTF-8 text ('\n' breaks lines; invalid bytes show as U+FFFD) into one draw command per
// visible glyph, appended to `out`. Returns the block's size in world units. Headless the
// measurements are the same; only the texture is a stand-in.
Vec2 LayoutText(GlyphAtlas& atlas, std::string_view utf8, const TextStyle& style,
                std::vector<DrawCommand>& out);

// The block's size in world units without emitting anything.
[[nodiscard]] Vec2 MeasureText(GlyphAtlas& atlas, std::string_view utf8, float worldHeight);

// Decodes one code point at `at` and moves past it; malformed input gives U+FFFD.
[[nodiscard]] char32_t NextCodepoint(std::string_view utf8, std::size_t& at);

}  // namespace engine
