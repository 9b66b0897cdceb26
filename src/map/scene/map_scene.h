#pragma once
#include "map/map_manager.h"

namespace engine {
class Prefab;
}

namespace map {

// Builds the map scene: camera fit, touch router, the page with its road, header and level
// button, the map manager and its animation flow, and the road's scroller.
void BuildMapScene(MapHooks hooks);
// One level's button on the road, its level handed over later (the road's pooled rows).
[[nodiscard]] const engine::Prefab& LevelNodeTemplate();

}  // namespace map
