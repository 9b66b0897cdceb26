#pragma once
#include "engine/core/component.h"

namespace shell {

// Marker: masks leave this object and everything below it alone (effects that fly off a masked
// board, for one).
class SkipMasking : public engine::Component {};

}  // namespace shell
