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

// Greys a sprite out through its own copy of `GrayScaleMaterial`, applied when the scene starts
// and on every enable. Without a material to copy it changes nothing (and says so once).
class ZorelFxGrayScale final : public engine::Component {
public:
    void Start() override { UpdateGrayScale(); }
    void OnEnable() override { UpdateGrayScale(); }

    // Applies the current values.
    void UpdateGrayScale();
    // The copy; none until a material to copy was there.
    [[nodiscard]] std::optional<engine::MaterialId> TempMaterial() const {
        return _tempMaterial.Id();
    }

    // Opacity; the shader gets 1 - alpha.
    [[nodiscard]] float Alpha() const { return _Alpha; }
    void SetAlpha(float alpha) { _Alpha = alpha; }
    // 0 keeps the colours, 1 is fully grey.
    [[nodiscard]] float EffectAmount() const { return _EffectAmount; }
    void SetEffectAmount(float amount) { _EffectAmount = amount; }

    std::optional<engine::MaterialId> GrayScaleMaterial;
    engine::Handle<engine::SpriteRenderer> CurrentSpriteRenderer;

private:
    OwnedMaterial _tempMaterial;
    float _Alpha = 1.0f;
    float _EffectAmount = 1.0f;
    bool _reportedNoMaterial = false;
};

}  // namespace shell
