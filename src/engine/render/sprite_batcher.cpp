/*
 * Turns sorted draw commands into one flat vertex array and a list of batches that index into it
 * by quad. Each command appends four vertices and either extends the last batch or opens a new
 * one. Only the last batch is a candidate, since merging with an earlier one would change the draw
 * order: textures A, B, A give three batches.
 */
#include "engine/render/sprite_batcher.h"

#include "engine/render/materials.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Clamps before the cast, where a value past 255 would wrap; 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void SpriteBatcher::Build(std::span<const DrawCommand> sorted) {
    _vertices.clear();
    _batches.clear();
    const Materials& materials = Materials::Instance();
    for (const DrawCommand& command : sorted) {
        const float alpha = std::clamp(command.color.a, 0.0f, 1.0f);
        // Premultiplied: the blend is ONE, ONE_MINUS_SRC_ALPHA for textures and colours alike.
        const std::uint8_t r = ToByte(command.color.r * alpha);
        const std::uint8_t g = ToByte(command.color.g * alpha);
        const std::uint8_t b = ToByte(command.color.b * alpha);
        const std::uint8_t a = ToByte(alpha);

        float u0 = command.uv.x;
        float u1 = command.uv.x + command.uv.width;
        float v0 = command.uv.y;
        float v1 = command.uv.y + command.uv.height;
        // Flips swap texture coordinates and leave the corners alone, so the vertex order the
        // triangles rely on holds.
        if (command.flipX) std::swap(u0, u1);
        if (command.flipY) std::swap(v0, v1);

        std::array<Vec2, 4> corners;
        command.Corners(corners);
        const std::array<Vec2, 4> uvs{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};

        // Per-object materials with equal values (two balls of one colour) still share a call.
        const bool sameState = !_batches.empty() && _batches.back().texture == command.texture &&
                               _batches.back().stencil == command.stencil &&
                               _batches.back().opaque == command.opaque &&
                               materials.DrawAlike(_batches.back().material, command.material);
        if (!sameState) {
            // firstQuad is taken before this command's vertices go in, so it names this quad.
            _batches.push_back({command.texture, command.material, command.stencil, command.opaque,
                                a, static_cast<std::uint32_t>(_vertices.size() / 4), 0});
        }
        ++_batches.back().quadCount;
        _batches.back().minAlpha = std::min(_batches.back().minAlpha, a);
        for (std::size_t i = 0; i < 4; ++i) {
            _vertices.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, r, g, b, a});
        }
    }
}

}  // namespace engine
