/*
 * Places sprite quads in the world and puts them into draw order. SortForDrawing gives each
 * command its emission index, sorts small keys built from the commands and then rearranges the
 * commands to match. DrawsBefore answers the same ordering question for two commands, so its field
 * order and DrawKey's must stay equal.
 */
#include "engine/render/draw_command.h"

#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace engine {

// With size (2, 1) and a centred pivot the local box runs from (-1, -0.5) to (1, 0.5). flipX and
// flipY play no part here.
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

namespace {

// What DrawsBefore compares, read once per command: a sort then moves these small keys, not
// the commands, and asks the layer table nothing per comparison.
struct DrawKey {
    int renderQueue = 0;
    int layerIndex = 0;
    int sortingOrder = 0;
    std::uint64_t sequence = 0;
    std::uint32_t emission = 0;

    bool operator<(const DrawKey& other) const {
        return std::tuple(renderQueue, layerIndex, sortingOrder, sequence, emission) <
               std::tuple(other.renderQueue, other.layerIndex, other.sortingOrder, other.sequence,
                          other.emission);
    }
};

}  // namespace

void SortForDrawing(std::span<DrawCommand> commands, const SortingLayers& layers) {
    // Kept between calls (one thread draws), so a steady frame allocates nothing.
    static std::vector<DrawKey> keys;
    static std::vector<DrawCommand> sorted;
    keys.resize(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        DrawCommand& command = commands[i];
        command.emission = static_cast<std::uint32_t>(i);
        keys[i] = {command.renderQueue, layers.DrawIndex(command.sortingLayer),
                   command.sortingOrder, command.sequence, command.emission};
    }
    if (std::is_sorted(keys.begin(), keys.end())) return;
    // std::sort isn't stable, but the emission index makes every key distinct, so ties still keep
    // the given order.
    std::sort(keys.begin(), keys.end());
    sorted.clear();
    sorted.reserve(commands.size());
    // Emission is still the index into the unsorted span, hence the second buffer: copying in
    // place would overwrite commands yet to be read.
    for (const DrawKey& key : keys)
        sorted.push_back(commands[key.emission]);
    std::copy(sorted.begin(), sorted.end(), commands.begin());
}

}  // namespace engine
