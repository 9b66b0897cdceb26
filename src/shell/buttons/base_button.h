#pragma once
#include "engine/core/component.h"

namespace shell {

// Something the touch router drives through press and release. A valid release acts when the
// button can be clicked; kinds decide what acting is and may act on the press instead.
class BaseButton : public engine::Component {
public:
    // The router calls ButtonDown on a press and ButtonUp once the press ends: valid when the
    // finger lifted over this button and no scroll took the touch.
    virtual void ButtonUp(bool validClick);
    virtual void ButtonDown() {}
    virtual void PerformAction() = 0;

    bool CanBeClicked = true;
};

}  // namespace shell
