#pragma once
#include "board/core/sprite_slot.h"
#include "board/core/squash_and_strech_on_fall.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/util/math.h"

#include <string>
#include <string_view>

namespace board {
class Item;
class SpriteBasedItem;
}  // namespace board

namespace items {

inline constexpr std::string_view kItemShadowSprite = "sprites/item_shadow.svg";

// The soft shadow a kind drops on the item below, just behind its own sprite. It stays hidden
// until the board finds an item below that takes it.
void AddShadow(board::SpriteBasedItem& item);
// The same for the cell of `caster` (an item or a 2x2 item's part) whose centre lies `cellCentre`
// from the centre of `reference`: the shadow hangs under that sprite so it squashes with it.
void AddShadow(engine::GameObject& caster, board::SpriteSlot& reference, engine::Vec3 cellCentre);

// The frame every one-sprite kind shares: a visual root that shakes, the sprite under it, the
// squash on landings and, for a kind that casts one, its shadow.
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
    if (item.CanCastShadow()) AddShadow(item);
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

}  // namespace items
