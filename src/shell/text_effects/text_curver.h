#pragma once
#include "engine/animation/float_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <vector>

namespace engine {
class TextLabel;
}

namespace shell {

// Bends a label's letters along VertexCurve: across the label's width (0 at its left edge, 1 at
// its right) each letter is lifted by the curve times CurveScale and turned to follow its slope.
// Worked out again after every frame's updates, so a label whose text changes stays bent. A label
// with no width is left as it is.
class TextCurver final : public engine::Component {
public:
    static constexpr float kSlopeStep = 0.0001f;

    void Start() override { Curve(); }
    void LateUpdate() override { Curve(); }
    // Bends the label now.
    void Curve();

    engine::Handle<engine::TextLabel> Label;  // none: the label on this object
    engine::FloatCurve VertexCurve{
        {{0.0f, 0.0f}, {0.25f, 2.0f}, {0.5f, 0.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}}};
    float CurveScale = 1.0f;

private:
    std::vector<engine::Affine2D> _warps;  // kept between frames: no allocation once sized
};

}  // namespace shell
