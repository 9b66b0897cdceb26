#pragma once
#include "engine/core/component.h"

namespace map {

// The map's animation flow as the map manager reaches it: started once the page's art is in.
// The controller that plays the map's animations implements it from above the manager.
class MapAnimationFlow : public engine::Component {
public:
    virtual void StartAnimationFlow() = 0;
    [[nodiscard]] virtual bool AnimationFlowInProgress() const = 0;
};

}  // namespace map
