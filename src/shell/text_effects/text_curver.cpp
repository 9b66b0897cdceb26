/*
 * Warps each glyph of a label so the text follows a curve. One pass over the glyph quads finds the
 * label's left and right edges; a second turns each glyph's place between them into a lift and a
 * turn, stored as one affine warp per glyph. The full set then goes to the label in one call.
 * Start and LateUpdate run the same pass from scratch.
 */
#include "shell/text_effects/text_curver.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_command.h"
#include "engine/render/text_label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace shell {

void TextCurver::Curve() {
    engine::TextLabel* label = Label ? Label.Get() : gameObject().GetComponent<engine::TextLabel>();
    if (label == nullptr) return;
    const std::span<const engine::DrawCommand> glyphs = label->GlyphQuads();
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (const engine::DrawCommand& glyph : glyphs) {
        std::array<engine::Vec2, 4> corners;
        glyph.Corners(corners);
        for (const engine::Vec2 corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
        }
    }
    const float width = maxX - minX;
    // With no glyphs the two limits keep their starting values and width is far below zero.
    // Writing the test as !(width > 0) also stops a NaN before the divisions below.
    if (glyphs.empty() || !(width > 0.0f)) {
        label->ClearGlyphWarps();
        return;
    }
    _warps.resize(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        std::array<engine::Vec2, 4> corners;  // bottom-left, bottom-right, top-right, top-left
        glyphs[i].Corners(corners);
        const float mid = (corners[0].x + corners[1].x) * 0.5f;
        const float base = corners[0].y;
        const float x0 = (mid - minX) / width;
        const float y0 = VertexCurve.Evaluate(std::clamp(x0, 0.0f, 1.0f)) * CurveScale;
        // The slope comes from a second sample kSlopeStep further along: on a label 4 wide that is
        // 0.0004 across, so a rise of 0.0004 turns the letter 45 degrees.
        const float x1 = x0 + kSlopeStep;
        const float y1 = VertexCurve.Evaluate(std::clamp(x1, 0.0f, 1.0f)) * CurveScale;
        engine::Vec2 tangent{minX + width * x1 - mid, y1 - y0};
        const float length = tangent.Length();
        tangent = length > 0.00001f ? tangent / length : engine::Vec2{};
        const float degrees = std::atan2(tangent.y, tangent.x) / engine::kDegreesToRadians;
        // The letter's bottom middle is moved to the origin, turned and lifted there, then moved
        // back. Without the first step the letter would swing around the label's origin.
        const engine::Affine2D toPivot = engine::Affine2D::FromTRS({-mid, -base}, 0, {1, 1});
        const engine::Affine2D bend = engine::Affine2D::FromTRS({0, y0}, degrees, {1, 1});
        const engine::Affine2D back = engine::Affine2D::FromTRS({mid, base}, 0, {1, 1});
        _warps[i] = toPivot.Then(bend).Then(back);
    }
    label->SetGlyphWarps(_warps);
}

}  // namespace shell
