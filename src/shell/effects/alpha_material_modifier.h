#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "shell/effects/effect_material.h"

#include <string_view>

namespace engine {
class RenderComponent;
}

namespace shell {

// Drives a material's colour alpha from AlphaValue every frame, so an animation that changes
// the value fades the object. The object gets its own copy of its renderer's material (made when
// the component wakes), so fading one never fades another.
class AlphaMaterialModifier final : public engine::Component {
public:
    static constexpr std::string_view kColorProperty = "_Color";

    void Awake() override;
    void Update() override;

    float AlphaValue = 1.0f;

private:
    void Apply();

    engine::Handle<engine::RenderComponent> TheRenderer;
    OwnedMaterial _material;
    engine::Color _theColor;
};

}  // namespace shell
