/*
 * Makes a jelly with its sprite for the one item type it handles, and registers that maker for the
 * same type.
 */
#include "items/jelly/jelly_prefabs.h"

#include "items/item_templates.h"
#include "items/jelly/jelly_item.h"

#include <array>

namespace items {
namespace {

// The types handed to the registration; the check in MakeJellyItem has to accept each one listed.
constexpr std::array<board::ItemType, 1> kJellyTypes{board::ItemType::Jelly};

}  // namespace

board::Item* MakeJellyItem(board::ItemType type, board::TiledEditorId /*tile*/,
                           engine::GameObject& container) {
    if (type != board::ItemType::Jelly) return nullptr;
    return SpawnSpriteItem<JellyItem>("JellyItem", kJellySprite, container);
}

void RegisterJellyItemKinds() {
    RegisterTemplateKinds(kJellyTypes, MakeJellyItem);
}

}  // namespace items
