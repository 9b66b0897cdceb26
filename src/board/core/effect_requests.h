#pragma once
#include "board/core/match_group.h"
#include "board/core/sorting.h"
#include "board/kinds/item_type.h"
#include "board/kinds/library_sprite.h"
#include "board/kinds/match_type.h"
#include "engine/util/math.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace board {

class Cell;
class Item;
class Level;

// A piece that flies from the board to the goal panel.
struct CollectRequest {
    Level* level = nullptr;
    ItemType type = ItemType::None;
    Sorting sorting;
    Cell* cell = nullptr;
    engine::Vec3 position;  // world position it starts from
    // What the piece shows on its way; none: the goal's icon.
    std::optional<LibrarySpriteRef> sprite;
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
    // Rides on this item (and goes with it) instead of staying where it started; none: free.
    Item* parent = nullptr;
    // The effect's renderers sort from this order up, one apart; none: the template's orders.
    std::optional<int> sortFrom;
    bool mirrored = false;  // turned over left to right
    float rotation = 0.0f;  // degrees about the view axis
};

// Effect names the board asks for.
inline constexpr std::string_view kParticleSpecialItemCreation = "SpecialItemCreationParticle";
inline constexpr std::string_view kParticleDefaultExplosion = "DefaultExplosion";
inline constexpr std::string_view kParticleSolidColorExplosion = "SolidColorExplosion";
inline constexpr std::string_view kParticleBubbleExplode = "BubbleExplodeParticle";

// The piece flies through the installed effects; without them it counts for its goal at once.
void RequestCollect(const CollectRequest& request);
// The special item or combo the installed makers make; none without them.
[[nodiscard]] Item* MakeSpecialItem(ItemType type, MatchType color, Cell& cell);
[[nodiscard]] Item* MakeComboItem(MatchGroup::Pooled group, engine::Vec3 position);

}  // namespace board
