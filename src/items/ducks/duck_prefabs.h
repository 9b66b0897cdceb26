#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/tiled_editor_id.h"
#include "items/item_maker.h"

#include <string_view>

namespace items {

inline constexpr std::string_view kGiantDuckSprite = "sprites/ducks/giant_duck.svg";

// A duck made under `container`, its look by its tile (41 to 45).
board::Item* MakeDuckItem(const board::ItemDescription& description, engine::GameObject& container);
// A giant duck with its three parts made under `container`.
board::Item* MakeGiantDuckItem(const board::ItemDescription& description,
                               engine::GameObject& container);

}  // namespace items
