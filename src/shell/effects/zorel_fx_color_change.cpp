/*
 * Makes the object's own material on the first call that finds a renderer, then writes the current
 * effect values into it on that call and later ones. A changed field therefore shows only after
 * another CallUpdate.
 */
#include "shell/effects/zorel_fx_color_change.h"

#include "engine/core/game_object.h"
#include "engine/render/color_effect.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace shell {

void ZorelFxColorChange::CallUpdate() {
    engine::SpriteRenderer* renderer = CurrentSpriteRenderer.Get();
    if (renderer == nullptr) return;
    engine::Materials& materials = engine::Materials::Instance();
    if (!_tempMaterial) {
        // Only the shader is taken from DefaultMaterial; its property values are not copied.
        const std::string shader = DefaultMaterial
                                       ? materials.GetOrDefault(*DefaultMaterial).Shader()
                                       : std::string(engine::kColorChangeShader);
        _tempMaterial =
            OwnedMaterial(materials.Create(gameObject().Name() + " (ColorChange)", shader));
        PutOnRenderer(*renderer, *_tempMaterial.Id());
    }
    engine::Material* material = _tempMaterial.Get();
    if (material == nullptr) return;
    // An opacity of 0.25 reaches the shader as 0.75.
    material->SetFloat(engine::kAlphaProperty, 1.0f - Alpha);
    material->SetFloat(engine::kToleranceProperty, Tolerance);
    material->SetFloat(engine::kHueShiftProperty, HueShift);
    material->SetFloat(engine::kSaturationProperty, Saturation);
    material->SetFloat(engine::kValueProperty, ValueBrightness);
}

}  // namespace shell
