#pragma once
#include "engine/core/component.h"

namespace board {

// The visible reaction of an item to its own fall: a squash, stretch or bounce when it starts
// falling and when it lands. At most one per item, set on its template.
class FallListener : public engine::Component {
public:
    // A crash speed of this value means another item just landed on top of this one.
    static constexpr float kLandedOnTop = -1.0f;

    virtual void StartFall() = 0;
    // `crashSpeed`: the falling item's speed at landing (6 to 30 units per second), or
    // kLandedOnTop.
    virtual void EndFall(float crashSpeed) = 0;
};

}  // namespace board
