#pragma once
#include <string_view>

#include "board/item_type.h"
#include "board/sorting.h"
#include "engine/math.h"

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
};

// A particle effect played once at a world position.
struct ParticleRequest {
    std::string_view name;
    engine::Vec3 position;
    ItemType colorType = ItemType::None;  // tints colour-bound effects (cube explosions)
    bool smoke = true;
    int burstCount = 0;  // 0 keeps the effect's own count
};

// Sound and effect names the board asks for.
inline constexpr std::string_view kSoundClassicExplode = "ClassicExplode";
inline constexpr std::string_view kSoundDisableTap = "DisableTap";
inline constexpr std::string_view kSoundItemBubblePlace = "ItemBubblePlace";
inline constexpr std::string_view kSoundBubble = "Bubble";
inline constexpr std::string_view kSoundItemSpecialRocket = "ItemSpecialRocket";
inline constexpr std::string_view kSoundItemSpecialBomb = "ItemSpecialBomb";
inline constexpr std::string_view kSoundItemSpecialDiscoRay = "ItemSpecialDiscoRay";
inline constexpr std::string_view kSoundItemSpecialDiscoExplode = "ItemSpecialDiscoExplode";
inline constexpr std::string_view kParticleSpecialItemCreation = "SpecialItemCreationParticle";
inline constexpr std::string_view kParticleDefaultExplosion = "DefaultExplosion";
inline constexpr std::string_view kParticleSolidColorExplosion = "SolidColorExplosion";
inline constexpr std::string_view kParticleBubbleExplode = "BubbleExplodeParticle";

}  // namespace board
