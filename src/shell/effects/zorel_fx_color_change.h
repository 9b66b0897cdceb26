#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/materials.h"
#include "shell/effects/effect_material.h"

#include <optional>

namespace engine {
class SpriteRenderer;
}

namespace shell {

// Recolours a sprite by hue, saturation and brightness through its own material of the colour
// effect shader, so changing one object never changes another. Set the values, then CallUpdate.
class ZorelFxColorChange final : public engine::Component {
public:
    void Awake() override { CallUpdate(); }

    // Applies the current values; on the first call with a renderer it makes the object's material.
    void CallUpdate();
    // The object's own material; none before the first CallUpdate with a renderer.
    [[nodiscard]] std::optional<engine::MaterialId> TempMaterial() const {
        return _tempMaterial.Id();
    }

    engine::Handle<engine::SpriteRenderer> CurrentSpriteRenderer;
    // Whose shader the object's material uses; none uses the engine's colour-change shader.
    std::optional<engine::MaterialId> DefaultMaterial;
    float Alpha = 1.0f;  // opacity; the shader gets 1 - Alpha
    float Tolerance = 1.0f;
    float HueShift = 360.0f;  // degrees; 360 keeps the hue (see engine::ColorEffect)
    float Saturation = 1.0f;
    float ValueBrightness = 1.0f;

private:
    OwnedMaterial _tempMaterial;
};

}  // namespace shell
