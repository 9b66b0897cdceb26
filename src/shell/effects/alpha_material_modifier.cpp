/*
 * Clones the renderer's material on Awake, then writes AlphaValue into the clone's colour on each
 * update that finds it changed. _theColor holds the colour last written, so red, green and blue
 * stay as read at the start. With no renderer on Awake, no clone is made and the updates do
 * nothing.
 */
#include "shell/effects/alpha_material_modifier.h"

#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/render/render_component.h"

#include <string>

namespace shell {

void AlphaMaterialModifier::Awake() {
    engine::RenderComponent* renderer = gameObject().GetComponent<engine::RenderComponent>();
    if (renderer == nullptr) return;
    TheRenderer = *renderer;
    engine::Materials& materials = engine::Materials::Instance();
    const engine::MaterialId shared = renderer->SharedMaterial();
    _material = OwnedMaterial(
        materials.Clone(shared, materials.GetOrDefault(shared).Name() + " (Instance)"));
    _theColor =
        materials.GetOrDefault(shared).GetColor(kColorProperty).value_or(engine::Color::White());
    _theColor.a = 1.0f;
    PutOnRenderer(*renderer, *_material.Id());
    if (engine::Material* material = _material.Get()) material->SetColor(kColorProperty, _theColor);
}

void AlphaMaterialModifier::Update() {
    Apply();
}

void AlphaMaterialModifier::Apply() {
    engine::Material* material = _material.Get();
    if (material == nullptr || !TheRenderer) return;
    // The exact comparison is enough here, as it only saves writing the same value again.
    if (_theColor.a == AlphaValue) return;
    _theColor.a = AlphaValue;
    material->SetColor(kColorProperty, _theColor);
}

}  // namespace shell
