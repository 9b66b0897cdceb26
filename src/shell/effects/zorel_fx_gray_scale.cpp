/*
 * Clones GrayScaleMaterial once, then puts the clone on the renderer and writes the opacity and
 * effect amount into it. The clone is made even while there is no renderer, and is kept for later
 * calls.
 */
#include "shell/effects/zorel_fx_gray_scale.h"

#include "engine/core/game_object.h"
#include "engine/render/color_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"

#include <string>
#include <utility>

namespace shell {

void ZorelFxGrayScale::UpdateGrayScale() {
    engine::Materials& materials = engine::Materials::Instance();
    if (!_tempMaterial && GrayScaleMaterial) {
        const std::string name = materials.GetOrDefault(*GrayScaleMaterial).Name() + " (Clone)";
        _tempMaterial = OwnedMaterial(materials.Clone(*GrayScaleMaterial, name));
    }
    engine::SpriteRenderer* renderer = CurrentSpriteRenderer.Get();
    if (renderer == nullptr) return;
    engine::Material* material = _tempMaterial.Get();
    if (material == nullptr) {
        // The exchange sets the flag as it reads it, so repeated calls log the warning once.
        if (!std::exchange(_reportedNoMaterial, true)) {
            engine::LogWarning("ZorelFxGrayScale on \"", gameObject().Name(),
                               "\" has no GrayScaleMaterial to copy; the sprite keeps its colours");
        }
        return;
    }
    // Running this on each call brings the clone back if another material replaced it.
    PutOnRenderer(*renderer, *_tempMaterial.Id());
    material->SetFloat(engine::kAlphaProperty, 1.0f - _Alpha);
    material->SetFloat(engine::kEffectAmountProperty, _EffectAmount);
}

}  // namespace shell
