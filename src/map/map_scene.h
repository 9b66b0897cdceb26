#pragma once
#include "map/map_manager.h"

namespace map {

// Builds the map scene: camera fit, touch router, the page with its road, header and level
// button, the map manager and its animation flow, and the drag.
void BuildMapScene(MapHooks hooks);

}  // namespace map
