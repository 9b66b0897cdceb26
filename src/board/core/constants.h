#pragma once
#include "board/core/item_description.h"
#include "engine/util/math.h"

namespace board {

// Board-wide values shared by items and effects.
struct Constants final {
    // From a cube's position to the visual centre of its face (explosions start there).
    static constexpr engine::Vec3 LocalCenterOfCube{0.0f, -0.124f, 0.0f};
    // The "nothing" description: every field zero, Ready false.
    static inline const ItemDescription NullItemDescription{};
};

}  // namespace board
