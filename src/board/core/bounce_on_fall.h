#pragma once
#include "board/core/fall_listener.h"
#include "engine/tween/tween_sequence.h"

namespace board {

// A hard item's fall reaction: a double bounce on landing, higher the faster it hit.
class BounceOnFall final : public FallListener {
public:
    // Bounce height at the capped crash speed.
    static constexpr float kMaxBounce = 0.08f;

    void StartFall() override;
    void EndFall(float crashSpeed) override;

    [[nodiscard]] bool IsBouncing() const { return _fallDeformAnimation.IsActive(); }

private:
    engine::Sequence _fallDeformAnimation;
};

}  // namespace board
