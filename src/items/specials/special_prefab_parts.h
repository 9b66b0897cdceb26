#pragma once
#include "engine/core/game_object.h"
#include "engine/util/math.h"
#include "items/item_templates.h"
#include "shell/pools/object_pool_extensions.h"

#include <string>
#include <string_view>

namespace items {

class DiscoBallItem;

// The flying heads draw over the board's items.
inline constexpr int kHeadOrder = 1700;

// The parts every special item's template starts with: the kind's component, its relative
// container and sprite with the fall squash. A pooled kind goes back to its pool when removed;
// the others (the combos) are destroyed.
template <class Kind>
Kind& BuildSpecialBase(engine::GameObject& object, std::string_view sprite, bool pooled = true) {
    Kind& item = BuildSpriteItem<Kind>(object, sprite);
    if (pooled) {
        item.SetRecycler(
            [](engine::GameObject& copy) { shell::ObjectPoolExtensions::Recycle(&copy); });
    }
    return item;
}

// A rocket head with its trail under `parent`, at a local position, its look turned by degrees.
engine::GameObject& BuildHead(engine::GameObject& parent, std::string_view name,
                              engine::Vec3 position, float rotation);

// The disco ball's looks and its spinning explode part.
void BuildDiscoBallParts(DiscoBallItem& ball, engine::GameObject& object);

}  // namespace items
