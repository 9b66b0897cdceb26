/*
 * Shrinks, restores and tints the sprites of a button. Awake settles which sprites get the tint,
 * ButtonDown saves the scale before shrinking, and ButtonUp puts it back before the base class
 * decides on the click.
 */
#include "shell/buttons/sprite_button.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace shell {
namespace {

// Collects depth first from every level below the object, leaving out the object itself.
void GatherSprites(const engine::GameObject& object,
                   std::vector<engine::Handle<engine::SpriteRenderer>>& out) {
    for (const auto& child : object.Children()) {
        if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) out.emplace_back(sprite);
        GatherSprites(*child, out);
    }
}

}  // namespace

void SpriteButton::Awake() {
    CurrentSpriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!CurrentSpriteRenderer) GatherSprites(gameObject(), _allSprites);
}

void SpriteButton::ButtonDown() {
    if (!CanBeClicked) return;
    // Runs before the scale is read, so a scale set in here is the one the release restores.
    PerformActionOnDown();
    const engine::Vec3 scale = transform().LocalScale();
    _localScale = scale;
    // Subtracts a fixed amount rather than a share: 1 becomes 0.9, 2 becomes 1.9.
    transform().SetLocalScale(scale - engine::Vec3{kPressShrink, kPressShrink, kPressShrink});
}

void SpriteButton::ButtonUp(bool validClick) {
    if (_localScale) transform().SetLocalScale(*_localScale);
    // One press can bring several releases; only the first restores the scale.
    _localScale.reset();
    BaseButton::ButtonUp(validClick);
}

void SpriteButton::DisableButton(bool changeColor) {
    if (changeColor) Tint(kDisabledTint);
    CanBeClicked = false;
}

void SpriteButton::EnableButton() {
    Tint(engine::Color::White());
    CanBeClicked = true;
}

void SpriteButton::Tint(engine::Color color) {
    if (engine::SpriteRenderer* own = CurrentSpriteRenderer.Get()) {
        own->SetColor(color);
        return;
    }
    for (const auto& handle : _allSprites) {
        if (engine::SpriteRenderer* sprite = handle.Get()) sprite->SetColor(color);
    }
}

}  // namespace shell
