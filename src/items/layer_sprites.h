#pragma once
#include "board/panel/image_library_tables.h"

#include <span>
#include <string_view>

namespace items {

// The sprites of a layered kind: entry k is the look with k + 1 layers.
using LayerSprites = std::span<const std::string_view>;

// A layer count from a tile or a template, kept within the looks there are; a count outside
// them is logged with the kind's name and clamped.
[[nodiscard]] int CheckedLayerCount(int count, LayerSprites sprites, std::string_view kind);

// The look with `layerCount` layers (a checked count).
[[nodiscard]] std::string_view LayerSprite(LayerSprites sprites, int layerCount);

// The sprites of a set of the image library.
[[nodiscard]] LayerSprites LibrarySet(board::LibrarySpriteSet set);

}  // namespace items
