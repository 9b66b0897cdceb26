#pragma once
#include "board/grid/sorting.h"
#include "board/items/item_type.h"
#include "board/panel/image_library_tables.h"
#include "engine/util/math.h"

#include <optional>
#include <string_view>

namespace board {

class Cell;
class Level;

// A piece that flies from the board to the goal panel.
struct CollectRequest {
    Level* level = nullptr;
    ItemType type = ItemType::None;
    Sorting sorting;
    Cell* cell = nullptr;
    engine::Vec3 position;  // world position it starts from
    // What the piece shows on its way; none: the goal's icon.
    std::optional<LibrarySprite> sprite;
    // The effect that rides along with the piece, by name; empty: none.
    std::string_view trail;
};

// A particle effect played once at a world position.
struct ParticleRequest {
    std::string_view name;
    engine::Vec3 position;
    ItemType colorType = ItemType::None;  // tints colour-bound effects (cube explosions)
    bool smoke = true;
    int burstCount = 0;  // 0 keeps the effect's own count
};

// Effect names the board asks for.
inline constexpr std::string_view kParticleSpecialItemCreation = "SpecialItemCreationParticle";
inline constexpr std::string_view kParticleDefaultExplosion = "DefaultExplosion";
inline constexpr std::string_view kParticleSolidColorExplosion = "SolidColorExplosion";
inline constexpr std::string_view kParticleBubbleExplode = "BubbleExplodeParticle";

}  // namespace board
