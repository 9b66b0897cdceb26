#pragma once
#include <string>
#include <string_view>

#include "board/fall/squash_and_strech_on_fall.h"
#include "board/items/item_type.h"
#include "board/items/sprite_slot.h"
#include "board/items/tiled_editor_id.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace board {
class Item;
}

namespace items {

inline constexpr std::string_view kMetalCrateSprite = "sprites/blockers/metal_crate.svg";
inline constexpr std::string_view kLightBulbSprite = "sprites/blockers/light_bulb.svg";
inline constexpr std::string_view kLightOnBulbSprite = "sprites/blockers/light_bulb_on.svg";
inline constexpr std::string_view kBalloonSprite = "sprites/blockers/balloon.svg";
inline constexpr std::string_view kPinataSprite = "sprites/blockers/pinata.svg";

// The frame every one-sprite kind shares: a visual root that shakes, the sprite under it and the
// squash on landings.
template <class Kind>
Kind& BuildSpriteItem(engine::GameObject& object, std::string_view sprite) {
    auto& item = object.AddComponent<Kind>();
    engine::GameObject& relative = engine::CreateGameObject("RelativeContainer", &object);
    item.SetRelativeContainer(relative);
    engine::GameObject& spriteObject = engine::CreateGameObject("Sprite", &relative);
    auto& slot = spriteObject.AddComponent<board::SpriteSlot>();
    slot.SetSpritePath(sprite);
    item.SetCurrentSpriteRenderer(slot);
    item.SetFallListener(spriteObject.AddComponent<board::SquashAndStrechOnFall>());
    return item;
}

// A fresh copy of the kind's template under `container`. One template per kind: a kind passes
// the same name and sprite every time.
template <class Kind>
Kind* SpawnSpriteItem(std::string_view name, std::string_view sprite,
                      engine::GameObject& container) {
    static const engine::Prefab prefab(std::string(name), [sprite](engine::GameObject& object) {
        BuildSpriteItem<Kind>(object, sprite).AfterPoolInit();
    });
    return prefab.Instantiate(&container).template GetComponent<Kind>();
}

// A blocker (crate, metal crate, light bulb, watermelon, balloon, pinata) made under
// `container`, set up from its tile (the crate's layers); none for any other type.
board::Item* MakeBlockerItem(board::ItemType type, board::TiledEditorId tile,
                             engine::GameObject& container);

// The crate's layers for its tile: 1 to 4 for tiles 65 to 68.
[[nodiscard]] int CrateLayersOf(board::TiledEditorId tile);

// Registers the six blockers with the item factory (idempotent). Call before the gameplay scene
// is built.
void RegisterBlockerItemKinds();

}  // namespace items
