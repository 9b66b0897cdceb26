/*
 * Makes five obstacle kinds from one function, choosing the class and sprite by item type, and
 * registers that function with the factory for the same five types. Only the diamond also depends
 * on its tile.
 */
#include "items/obstacles/obstacle_prefabs.h"

#include "items/item_templates.h"
#include "items/obstacles/diamond_item.h"
#include "items/obstacles/frame_item.h"
#include "items/obstacles/honey_item.h"
#include "items/obstacles/magic_hat_item.h"
#include "items/obstacles/oyster_item.h"

#include <array>

namespace items {
namespace {

using board::ItemType;

// Keep this in step with the switch in `MakeObstacleItem`: a type listed here without a case there
// would be registered, yet yield null.
constexpr std::array<ItemType, 5> kObstacleTypes{
    ItemType::MagicHat, ItemType::Frame, ItemType::Oyster, ItemType::Honey, ItemType::Diamond};

}  // namespace

board::Item* MakeObstacleItem(ItemType type, board::TiledEditorId tile,
                              engine::GameObject& container) {
    switch (type) {
        case ItemType::MagicHat:
            return SpawnSpriteItem<MagicHatItem>("MagicHatItem", kMagicHatSprite, container);
        case ItemType::Frame:
            return SpawnSpriteItem<FrameItem>("FrameItem", kFrameSprite, container);
        case ItemType::Oyster:
            return SpawnSpriteItem<OysterItem>("OysterItem", OysterItem::kClosedSprite, container);
        case ItemType::Honey:
            return SpawnSpriteItem<HoneyItem>("HoneyItem", HoneyItem::kDropSprite, container);
        case ItemType::Diamond: {
            auto* diamond =
                SpawnSpriteItem<DiamondItem>("DiamondItem", DiamondItem::kOpenSprite, container);
            if (diamond != nullptr) {
                // Only the `DiamondClose` tile passes false here; with any other tile the diamond
                // gets true, in keeping with the open sprite it was spawned with.
                diamond->UpdateView(tile != board::TiledEditorId::DiamondClose, false);
            }
            return diamond;
        }
        default:
            return nullptr;
    }
}

void RegisterObstacleItemKinds() {
    RegisterTemplateKinds(kObstacleTypes, MakeObstacleItem);
}

}  // namespace items
