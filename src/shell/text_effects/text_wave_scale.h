#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

#include <vector>

namespace engine {
class TextLabel;
}

namespace shell {

// Pops a label's letters in one after another: each starts collapsed onto its centre and grows
// back to its place with an overshooting ease, `_delay` after the letter before it. Runs on
// unscaled time, so a slowed game still shows the whole wave. Its owner calls Animate.
class TextWaveScale final : public engine::Component {
public:
    void SetParameters(float duration, float delay, float easeOverShoot);
    void Animate();
    // Letters still growing.
    [[nodiscard]] bool IsAnimating() const;
    // The scale each letter has now (1: in place).
    [[nodiscard]] const std::vector<float>& LetterScales() const { return _scales; }

    engine::Handle<engine::TextLabel> Label;  // none: the label on this object

private:
    void Push();
    [[nodiscard]] engine::TextLabel* TheLabel() const;

    float _duration = 0.3f;
    float _delay = 0.03f;
    float _easeOverShoot = 6.21f;
    std::vector<engine::Vec2> _centres;
    std::vector<float> _scales;
    std::vector<engine::Affine2D> _warps;
    std::vector<engine::Tween> _tweens;
};

}  // namespace shell
