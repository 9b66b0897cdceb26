#pragma once
#include "board/core/fall_listener.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_sequence.h"

namespace engine {
class GameObject;
}

namespace board {

// The cube's fall reaction: a slight stretch as it starts falling, and on landing a squash that
// deepens with the crash speed followed by a small hop. Animates its own object.
class SquashAndStrechOnFall : public FallListener {
public:
    static constexpr float MinCrashSpeed = 12.0f;
    static constexpr float JumpEffect = 0.2f;
    static constexpr float MinumumBaseJump = 0.025f;
    static constexpr float CrashEffectForElastic = 40.0f;

    void StartFall() override;
    void EndFall(float crashSpeed) override;
    // The sprite's height in world units; the squash keeps its bottom edge in place.
    [[nodiscard]] virtual float GetHeight() const;
    virtual void DoHitAnimations(engine::GameObject& target, float crashSpeed);

    [[nodiscard]] bool IsDeforming() const { return FallDeformAnimation.IsActive(); }

protected:
    // Scales the target to (1/s, s) and lifts it so its bottom stays put (plus `jump`).
    void Squash(engine::GameObject& target, float s, float seconds, float jump,
                engine::AutoEaseType ease);

    engine::Sequence FallDeformAnimation;

private:
    void Restart();
};

}  // namespace board
