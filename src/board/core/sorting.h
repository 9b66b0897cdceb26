#pragma once

namespace board {

// Where a sprite draws: a sorting layer (the engine's id) and an order inside it.
struct Sorting {
    int LayerId = 0;
    int Order = 0;

    constexpr Sorting() = default;
    constexpr Sorting(int layerId, int order) : LayerId(layerId), Order(order) {}
    constexpr bool operator==(const Sorting&) const = default;
};

}  // namespace board
