/*
 * Turns a layer count into the sprite that shows it, keeping the count within the looks a kind
 * has.
 */
#include "items/layer_sprites.h"

#include "engine/util/log.h"

#include <algorithm>

namespace items {

int CheckedLayerCount(int count, LayerSprites sprites, std::string_view kind) {
    // An empty set still gives an upper limit of 1, so the clamp's bounds never cross.
    const int most = std::max(1, static_cast<int>(sprites.size()));
    if (count >= 1 && count <= most) return count;
    const int clamped = std::clamp(count, 1, most);
    engine::LogWarning(kind, ": ", count, " layers but looks for 1 to ", most, "; using ", clamped);
    return clamped;
}

std::string_view LayerSprite(LayerSprites sprites, int layerCount) {
    if (sprites.empty()) return {};
    // Layers count from 1 and entries from 0: 3 layers give entry 2, and 0 layers are raised to 1
    // and give entry 0.
    const auto index =
        static_cast<std::size_t>(std::clamp(layerCount, 1, static_cast<int>(sprites.size())) - 1);
    return sprites[index];
}

LayerSprites LibrarySet(board::LibrarySpriteSet set) {
    return board::kLibrarySpriteSetPaths[static_cast<std::size_t>(set)].paths;
}

}  // namespace items
