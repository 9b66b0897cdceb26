/*
 * Registers a maker for the single fish type, which spawns the fish from its shared template and
 * sets its facing from the tile.
 */
#include "items/fish/fish_prefabs.h"

#include "items/fish/fish_item.h"
#include "items/item_templates.h"

#include <array>

namespace items {
namespace {

constexpr std::array<board::ItemType, 1> kFishTypes{board::ItemType::Fish};

}  // namespace

board::Item* MakeFishItem(board::ItemType type, board::TiledEditorId tile,
                          engine::GameObject& container) {
    if (type != board::ItemType::Fish) return nullptr;
    auto* fish = SpawnSpriteItem<FishItem>("FishItem", kFishSprite, container);
    // Any tile other than Fish2 gives direction 0.
    if (fish != nullptr) fish->SetDirection(tile == board::TiledEditorId::Fish2 ? 1 : 0);
    return fish;
}

void RegisterFishItemKinds() {
    RegisterTemplateKinds(kFishTypes, MakeFishItem);
}

}  // namespace items
