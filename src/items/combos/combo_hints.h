#pragma once
#include "engine/core/component.h"

namespace items {

// Shows the combo hint on each special item a tap would merge into a combo, and hides it on the
// others, whenever the board stands still between taps.
class ComboHints final : public engine::Component {
public:
    void Update() override;
};

// Adds the hints to the current scene (an object "ComboHints").
ComboHints& CreateComboHints();

}  // namespace items
