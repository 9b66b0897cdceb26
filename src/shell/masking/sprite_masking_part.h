#pragma once
#include "engine/core/component.h"

namespace shell {

// Marker: the renderer on this object draws with its mask's material, as part of the mask's shape.
class SpriteMaskingPart final : public engine::Component {};

}  // namespace shell
