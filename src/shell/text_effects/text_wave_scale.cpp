/*
 * Scales a label's letters up from nothing, with one delayed tween per letter. Animate records
 * each letter's centre and starts the tweens; each tween writes its own entry of _scales and calls
 * Push, which rebuilds the warps of all letters and hands them to the label. _centres and _scales
 * must keep one entry per glyph, since Push reads both with the same index. New values from
 * SetParameters take effect at the next Animate.
 */
#include "shell/text_effects/text_wave_scale.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_command.h"
#include "engine/render/text_label.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"

#include <algorithm>
#include <array>

namespace shell {

void TextWaveScale::SetParameters(float duration, float delay, float easeOverShoot) {
    _duration = duration;
    _delay = delay;
    _easeOverShoot = easeOverShoot;
}

engine::TextLabel* TextWaveScale::TheLabel() const {
    return Label ? Label.Get() : gameObject().GetComponent<engine::TextLabel>();
}

bool TextWaveScale::IsAnimating() const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [](const engine::Tween& tween) { return tween.IsActive(); });
}

void TextWaveScale::Animate() {
    // Tweens of an earlier run would go on writing into the scales of the new one.
    for (engine::Tween& tween : _tweens)
        tween.Kill();
    _tweens.clear();
    engine::TextLabel* label = TheLabel();
    if (label == nullptr) return;
    // Dropped before the quads are read, so the centres are measured on a label with no warps set.
    label->ClearGlyphWarps();
    const std::span<const engine::DrawCommand> glyphs = label->GlyphQuads();
    _centres.clear();
    for (const engine::DrawCommand& glyph : glyphs) {
        std::array<engine::Vec2, 4> corners;  // bottom-left, bottom-right, top-right, top-left
        glyph.Corners(corners);
        _centres.push_back({corners[0].x + (corners[1].x - corners[0].x) * 0.5f,
                            corners[0].y + (corners[3].y - corners[0].y) * 0.5f});
    }
    _scales.assign(glyphs.size(), 0.0f);
    const engine::Handle<TextWaveScale> self(*this);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        engine::Tween grow = engine::ValueTween(0.0f, 1.0f, _duration, [self, i](float scale) {
            TextWaveScale* wave = self.Get();
            // The component may be gone by now, or a later run on a shorter text may have left
            // fewer letters.
            if (wave == nullptr || i >= wave->_scales.size()) return;
            wave->_scales[i] = scale;
            wave->Push();
        });
        grow.SetEase(engine::Ease::Back(engine::EaseMode::Out, _easeOverShoot))
            .SetDelay(_delay * static_cast<float>(i))
            .SetUnscaledTime()
            .BindTo(gameObject());
        _tweens.push_back(grow);
    }
    // Applies the zero scales at once, so letters still waiting for their delay are already
    // collapsed.
    Push();
}

void TextWaveScale::Push() {
    engine::TextLabel* label = TheLabel();
    if (label == nullptr) return;
    _warps.resize(_scales.size());
    for (std::size_t i = 0; i < _scales.size(); ++i) {
        const engine::Vec2 c = _centres[i];
        const float s = _scales[i];
        // Scaling works about the origin, so the offset puts the centre back: for c.x = 4 and s =
        // 0.5 it is 2, and 4 * 0.5 + 2 = 4. This holds for scales above 1 during the overshoot
        // too.
        _warps[i] = engine::Affine2D::FromTRS({c.x - c.x * s, c.y - c.y * s}, 0, {s, s});
    }
    label->SetGlyphWarps(_warps);
}

}  // namespace shell
