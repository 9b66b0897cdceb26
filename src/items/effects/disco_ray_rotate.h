#pragma once
#include "engine/core/component.h"

namespace items {

// Spins its object about the view axis while the disco ball's ray plays: `speed` × 5 degrees a
// second of game time.
class DiscoRayRotate final : public engine::Component {
public:
    static constexpr float kSpinFactor = 5.0f;

    void Update() override;

    float speed = 0.0f;
};

}  // namespace items
