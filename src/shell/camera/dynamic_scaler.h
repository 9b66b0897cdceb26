#pragma once
#include "engine/core/component.h"

namespace shell {

// Stretches a sprite `AssetWidth` pixels wide (at 100 pixels per unit) across the screen's width
// when its scene starts, whatever its parent's scale. Reads CameraHelper: the scene's sizer must
// have fitted first.
class DynamicScaler final : public engine::Component {
public:
    explicit DynamicScaler(float assetWidth = 1) : AssetWidth(assetWidth) {}

    void Start() override;

    float AssetWidth;  // pixels
};

}  // namespace shell
