#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace map {

class NewMapPage;

// Scrolls the road with the first touch while nothing else holds the map (a dialog, the taps
// switched off); a press that turns into a drag no longer clicks the button it began on.
class MapDrag final : public engine::Component {
public:
    void Update() override;

    engine::Handle<NewMapPage> Page;

private:
    bool _tracking = false;
};

}  // namespace map
