#pragma once
#include "engine/render/draw_command.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// One corner of a quad, as the GPU reads it: world position, texture coordinate, premultiplied
// colour (bytes r, g, b, a).
struct SpriteVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};
static_assert(sizeof(SpriteVertex) == 20);

// A run of quads drawn with one call: same texture and stencil state, materials that draw alike
// (`material` is the first quad's).
struct SpriteBatch {
    TextureId texture = TextureId::None;
    MaterialId material = MaterialId::Default;
    StencilMode stencil;
    bool opaque = false;          // every quad of it is (DrawCommand::opaque)
    std::uint8_t minAlpha = 255;  // the least vertex alpha of its quads
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

// Turns draw commands, already in draw order, into vertices and batches; consecutive quads that
// share texture and stencil state and whose materials draw alike merge into one batch. Reuses its
// buffers, so frames of a steady size allocate nothing. Vertex order per quad: bottom-left,
// bottom-right, top-right, top-left (two triangles 0-1-2 and 2-3-0).
class SpriteBatcher final {
public:
    void Build(std::span<const DrawCommand> sorted);

    [[nodiscard]] std::span<const SpriteVertex> Vertices() const { return _vertices; }
    [[nodiscard]] std::span<const SpriteBatch> Batches() const { return _batches; }
    [[nodiscard]] std::size_t QuadCount() const { return _vertices.size() / 4; }

private:
    std::vector<SpriteVertex> _vertices;
    std::vector<SpriteBatch> _batches;
};

}  // namespace engine
