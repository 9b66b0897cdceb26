/*
 * Gives the item factory one maker for the colour-bound kinds. RegisterColoredItemKinds hands over
 * the type list together with MakeColoredItem, which spawns the requested type's template and then
 * applies the tile. If the spawn yields null, setup is skipped and the null is returned.
 */
#include "items/colored/colored_prefabs.h"

#include "items/blockers/layer_sprites.h"
#include "items/colored/colored_balloon_item.h"
#include "items/colored/colored_crate_item.h"
#include "items/colored/easter_egg_item.h"
#include "items/item_templates.h"

#include <array>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

// Each type here needs a case in MakeColoredItem, or making it returns null.
constexpr std::array<ItemType, 3> kColoredTypes{ItemType::ColoredCrate, ItemType::ColoredBalloon,
                                                ItemType::EasterEgg};

}  // namespace

board::Item* MakeColoredItem(ItemType type, TiledEditorId tile, engine::GameObject& container) {
    switch (type) {
        case ItemType::ColoredCrate: {
            auto* crate = SpawnSpriteItem<ColoredCrateItem>("ColoredCrateItem", {}, container);
            if (crate != nullptr) crate->SetupItem(tile);
            return crate;
        }
        case ItemType::ColoredBalloon: {
            auto* balloon =
                SpawnSpriteItem<ColoredBalloonItem>("ColoredBalloonItemTemplate", {}, container);
            if (balloon != nullptr) {
                // The first balloon tile, 104, gives type 1 and the last, 109, gives 6.
                balloon->SetupItem(static_cast<int>(tile) -
                                   static_cast<int>(TiledEditorId::ColoredBallon1) + 1);
            }
            return balloon;
        }
        // The tile is not used: an egg starts on the set's first sprite and gets its colour during
        // play.
        case ItemType::EasterEgg:
            return SpawnSpriteItem<EasterEggItem>(
                "EasterEggItem", LibrarySet(board::LibrarySpriteSet::EasterEggSprites).front(),
                container);
        default:
            return nullptr;
    }
}

void RegisterColoredItemKinds() {
    RegisterTemplateKinds(kColoredTypes, MakeColoredItem);
}

}  // namespace items
