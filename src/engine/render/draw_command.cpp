#include "engine/render/draw_command.h"

#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawCommand::Corners(std::span<Vec2, 4> out) const {
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    const float right = left + size.x;
    const float top = bottom + size.y;
    out[0] = transform.Apply({left, bottom});
    out[1] = transform.Apply({right, bottom});
    out[2] = transform.Apply({right, top});
    out[3] = transform.Apply({left, top});
}

bool DrawsBefore(const DrawCommand& a, const DrawCommand& b, const SortingLayers& layers) {
    return std::tuple(a.renderQueue, layers.DrawIndex(a.sortingLayer), a.sortingOrder, a.sequence,
                      a.emission) < std::tuple(b.renderQueue, layers.DrawIndex(b.sortingLayer),
                                               b.sortingOrder, b.sequence, b.emission);
}

void SortForDrawing(std::span<DrawCommand> commands, const SortingLayers& layers) {
    for (std::size_t i = 0; i < commands.size(); ++i)
        commands[i].emission = static_cast<std::uint32_t>(i);
    std::sort(commands.begin(), commands.end(), [&](const DrawCommand& a, const DrawCommand& b) {
        return DrawsBefore(a, b, layers);
    });
}

}  // namespace engine
