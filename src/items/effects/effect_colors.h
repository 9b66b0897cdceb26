#pragma once
#include "board/kinds/match_type.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/util/math.h"

#include <array>
#include <span>

namespace items {

// A colour from 0..255 channels, opaque.
constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

// One entry per cube colour, in MatchType order (Yellow, Red, Blue, Green, Purple, Orange). A
// colour that is not a cube's takes the last entry.
template <class T>
using PerCubeColor = std::array<T, board::kCubeColorCount>;

template <class T>
constexpr const T& ForColor(const PerCubeColor<T>& table, board::MatchType color) {
    const int index =
        board::IsCubeColor(color) ? static_cast<int>(color) : board::kCubeColorCount - 1;
    return table[static_cast<std::size_t>(index)];
}

// Start colour of every system listed.
void Tint(std::span<const engine::Handle<engine::ParticleSystem>> systems, engine::Color color);

}  // namespace items
