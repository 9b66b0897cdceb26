#pragma once
#include <memory>
#include <string_view>

#include "board/item_type.h"
#include "board/sorting.h"
#include "engine/math.h"

namespace engine {
class GameObject;
}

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
inline constexpr std::string_view kParticleDefaultExplosion = "DefaultExplosion";
inline constexpr std::string_view kParticleSolidColorExplosion = "SolidColorExplosion";
inline constexpr std::string_view kParticleBubbleExplode = "BubbleExplodeParticle";

// What the board model asks of the scene around it: sounds (played once per frame each), particles,
// collect flights, the cube shine, and the start of gravity. The gameplay scene installs the real
// one; the default drops every request, so the board runs headless and tests can record them.
class BoardServices {
public:
    virtual ~BoardServices() = default;

    virtual void PlaySound(std::string_view /*tag*/) {}
    virtual void PlayParticle(const ParticleRequest& /*request*/) {}
    // Without collect flights the piece counts for its goal at once.
    virtual void StartCollect(const CollectRequest& request);
    virtual void PlayShine(engine::GameObject& /*spriteObject*/) {}
    // The first removal of a level lets the board start falling.
    virtual void StartGravity() {}

    [[nodiscard]] static BoardServices& Current();
    // None puts the silent default back.
    static void Install(std::unique_ptr<BoardServices> services);
};

}  // namespace board
