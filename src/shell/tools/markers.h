#pragma once
#include "engine/core/component.h"

#include <string_view>

namespace shell {

// Marks a field that holds a sorting layer's name (for tools that list the layers).
struct SortingLayerAttribute final {};

// A component with no behaviour that shows its object's sorting layer to tools.
class SortingLayerExposed final : public engine::Component {};

// The team-name field's validator: every character is taken as typed.
struct TeamNameTextValidator final {
    [[nodiscard]] static char Validate(std::string_view /*text*/, int /*position*/, char typed) {
        return typed;
    }
};

}  // namespace shell
