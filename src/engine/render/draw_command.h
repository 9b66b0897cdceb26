#pragma once
#include "engine/core/transform.h"
#include "engine/render/materials.h"
#include "engine/render/texture_id.h"
#include "engine/util/math.h"

#include <cstdint>
#include <span>

namespace engine {

class SortingLayers;

// The standard graphics stencil comparisons, with their usual numbering (materials store these).
enum class StencilCompare : std::int32_t {
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

// How a quad meets the stencil buffer. The test is `(reference & readMask) compare (stencil &
// readMask)`; with `write` a passing fragment stores the reference. The default neither tests nor
// writes. `colorWrite` false draws only into the stencil (a mask's invisible shape).
struct StencilMode {
    StencilCompare compare = StencilCompare::Always;
    std::uint8_t reference = 0;
    std::uint8_t readMask = 0xFF;
    bool write = false;
    bool colorWrite = true;

    [[nodiscard]] bool IsOff() const {
        return compare == StencilCompare::Always && !write && colorWrite;
    }
    constexpr bool operator==(const StencilMode&) const = default;
};

// One sprite quad. The quad spans `size` world units around `pivot` (in [0, 1], (0, 0) bottom-left)
// in local space, then `transform` places it in the world. Drawn in (render queue, layer draw
// index, order, sequence, emission) order; `sequence` is the creation order that breaks ties, and
// the emission index (where the command stood when handed to the renderer) keeps the quads of one
// renderer, which share a sequence, in the order it emitted them.
struct DrawCommand {
    TextureId texture = TextureId::None;
    Rect uv{0, 0, 1, 1};  // v from the bottom
    Affine2D transform;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;  // id, see SortingLayers
    int sortingOrder = 0;
    std::uint64_t sequence = 0;
    std::uint32_t emission = 0;  // set by SortForDrawing
    MaterialId material = MaterialId::Default;
    StencilMode stencil;
    int renderQueue = kDefaultRenderQueue;  // the material's
    // Covers its quad with solid pixels (a solid sprite at full colour through the plain sprite
    // shader): drawn without blending, and what it covers whole need not be drawn.
    bool opaque = false;

    // The four corners in world space: bottom-left, bottom-right, top-right, top-left.
    void Corners(std::span<Vec2, 4> out) const;
    bool operator==(const DrawCommand&) const = default;
};

// Numbers the commands in their given order, then sorts them in place into draw order, so equal
// keys keep that order. Allocation-free.
void SortForDrawing(std::span<DrawCommand> commands, const SortingLayers& layers);

// True when `a` draws before `b`.
[[nodiscard]] bool DrawsBefore(const DrawCommand& a, const DrawCommand& b,
                               const SortingLayers& layers);

}  // namespace engine
