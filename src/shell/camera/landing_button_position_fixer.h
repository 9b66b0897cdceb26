#pragma once
#include "engine/core/component.h"

namespace shell {

// Shrinks and lifts its object (the start button) above the bottom edge by the screen's aspect
// when its scene starts: wider screens show more of the scene, so the button needs less room.
class LandingButtonPositionFixer final : public engine::Component {
public:
    void Start() override;
};

}  // namespace shell
