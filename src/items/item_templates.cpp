#include "items/item_templates.h"

#include "board/core/shadows.h"
#include "board/core/sprite_based_item.h"
#include "engine/core/transform.h"

namespace items {
namespace {

// Down onto the top of the cell below and a touch to the right, as if lit from the upper left.
constexpr engine::Vec3 kShadowOffset{0.04f, -0.46f, 0.0f};

}  // namespace

void AddShadow(board::SpriteBasedItem& item) {
    if (board::SpriteSlot* reference = item.CurrentSpriteRenderer()) {
        AddShadow(item.gameObject(), *reference, {});
    }
}

void AddShadow(engine::GameObject& caster, board::SpriteSlot& reference, engine::Vec3 cellCentre) {
    auto& component = caster.AddComponent<board::CanCastShadowComponent>();
    // Under the item's sprite, so it goes wherever the sprite is hidden (creation, explosion)
    // and squashes with it on landings.
    engine::GameObject& object = engine::CreateGameObject("Shadow", &reference.gameObject());
    object.transform().SetLocalPosition(cellCentre + kShadowOffset);
    auto& shadow = object.AddComponent<board::SpriteSlot>();
    shadow.SetSpritePath(kItemShadowSprite);
    shadow.SetEnabled(false);
    component.ShadowSpriteRenderer = shadow;
    component.ShadowBehindReference = reference;
}

}  // namespace items
