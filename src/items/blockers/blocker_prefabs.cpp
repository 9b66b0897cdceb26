/*
 * Makes the blocker items and registers their types with the item factory.
 * RegisterBlockerItemKinds hands over the type list together with MakeBlockerItem, which picks the
 * component, template name and sprite for a type. Crates get their layers from the tile, and the
 * light bulb has a prefab of its own because it needs a second sprite object.
 */
#include "items/blockers/blocker_prefabs.h"

#include "engine/core/prefab.h"
#include "items/blockers/balloon_item.h"
#include "items/blockers/crate_item.h"
#include "items/blockers/light_bulb_item.h"
#include "items/blockers/metal_crate_item.h"
#include "items/blockers/pinata_item.h"
#include "items/blockers/watermelon_item.h"
#include "items/item_templates.h"

#include <array>

namespace items {
namespace {

using board::ItemType;

void BuildLightBulb(engine::GameObject& object) {
    auto& bulb = BuildSpriteItem<LightBulbItem>(object, kLightBulbSprite);
    // The lit picture hangs under the bulb's relative container, so it moves along with the bulb's
    // own visuals.
    engine::GameObject& lit = engine::CreateGameObject("LightOnBulb", &bulb.RelativeContainer());
    auto& slot = lit.AddComponent<board::SpriteSlot>();
    slot.SetSpritePath(kLightOnBulbSprite);
    bulb.SetLightOnBulb(slot);
    // Runs last, when the lit slot is already in place.
    bulb.AfterPoolInit();
}

// The prefab is made at the first call and shared by later ones.
const engine::Prefab& LightBulbTemplate() {
    static const engine::Prefab prefab("LightBulbItem", BuildLightBulb);
    return prefab;
}

// Keep this list in step with the switch in MakeBlockerItem: a listed type without a case there
// would yield null.
constexpr std::array<ItemType, 6> kBlockerTypes{ItemType::Crate,     ItemType::MetalCrate,
                                                ItemType::LightBulb, ItemType::WaterMelon,
                                                ItemType::Balloon,   ItemType::Pinata};

}  // namespace

int CrateLayersOf(board::TiledEditorId tile) {
    // Tile ids 65 to 68 stand for one to four layers; anything else is one.
    const int layers = static_cast<int>(tile) - static_cast<int>(board::TiledEditorId::Crate) + 1;
    // Tile 67 gives 67 - 65 + 1 = 3 layers; tile 64 gives 0 and so falls back to one.
    return layers >= 1 ? layers : 1;
}

board::Item* MakeBlockerItem(board::ItemType type, board::TiledEditorId tile,
                             engine::GameObject& container) {
    switch (type) {
        case ItemType::Crate: {
            // Spawned with an empty sprite path, because SetLayers chooses the picture from the
            // layer count.
            auto* crate = SpawnSpriteItem<CrateItem>("CrateItem", {}, container);
            if (crate != nullptr) {
                crate->SetLayers(CrateLayersOf(tile),
                                 LibrarySet(board::LibrarySpriteSet::CrateLayerSprites));
            }
            return crate;
        }
        case ItemType::MetalCrate:
            return SpawnSpriteItem<MetalCrateItem>("MetalCrateItem", kMetalCrateSprite, container);
        case ItemType::LightBulb:
            return LightBulbTemplate().Instantiate(&container).GetComponent<LightBulbItem>();
        case ItemType::WaterMelon:
            return SpawnSpriteItem<WatermelonItem>("PupmkinItemTemplate",
                                                   WatermelonItem::kLooks.back(), container);
        case ItemType::Balloon:
            return SpawnSpriteItem<BalloonItem>("BalloonItem", kBalloonSprite, container);
        case ItemType::Pinata:
            return SpawnSpriteItem<PinataItem>("PinataItem", kPinataSprite, container);
        default:
            return nullptr;
    }
}

void RegisterBlockerItemKinds() {
    RegisterTemplateKinds(kBlockerTypes, MakeBlockerItem);
}

}  // namespace items
