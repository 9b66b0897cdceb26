#pragma once
#include "board/core/sorting.h"
#include "board/core/sprite_slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace items {

// One bottle of a soda crate: its pictures, its shadow and the fizz it gives off when the crate is
// knocked. It wobbles when another bottle of its crate goes.
class SodaBottle final : public engine::Component {
public:
    struct Parts {
        std::vector<engine::Handle<board::SpriteSlot>> bottleSpriteRenderers;
        engine::Handle<board::SpriteSlot> shadowSpriteRenderer;
        engine::Handle<engine::ParticleSystem> shakeParticle;  // optional
    };
    // Its parts, and an animator for its wobbles on its own object.
    void Setup(Parts parts);
    void OnDestroy() override;

    [[nodiscard]] bool IsRemoved() const { return _isRemoved; }
    // One of its five wobbles at random, with its fizz; nothing once removed.
    void PlayShakeAnimation();
    // Taken from the crate: it hides and its wobble stops.
    void Remove();
    // The shadow one over `sorting`, the pictures from `offset` over that, the fizz over them.
    void Sort(board::Sorting sorting, int offset);

    static constexpr std::array<std::string_view, 5> kShakes{
        "Base Layer.SodaBottleShakeAnimation1", "Base Layer.SodaBottleShakeAnimation2",
        "Base Layer.SodaBottleShakeAnimation3", "Base Layer.SodaBottleShakeAnimation4",
        "Base Layer.SodaBottleShakeAnimation5"};

private:
    Parts _parts;
    bool _isRemoved = false;
    engine::Handle<engine::Animator> _currentAnimator;
};

}  // namespace items
