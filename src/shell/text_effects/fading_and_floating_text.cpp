/*
 * Builds a new tween sequence on each activation, with growth, rise and fade placed on one
 * timeline. Play first resets place, opacity and scale, because an earlier run leaves them
 * changed. Completion deactivates the object.
 */
#include "shell/text_effects/fading_and_floating_text.h"

#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_makers.h"
#include "shell/text_effects/tween_extensions.h"

namespace shell {

void FadingAndFloatingText::OnDisable() {
    _sequence.Kill();
}

void FadingAndFloatingText::Play() {
    engine::GameObject& object = gameObject();
    // SetPosition only stores the origin, so a new one takes effect at the next activation.
    object.transform().SetPosition(_origin);
    engine::TextLabel* text = TextItSelf.Get();
    if (text != nullptr) {
        engine::Color color = text->GetColor();
        color.a = 1.0f;
        text->SetColor(color);
    }
    object.transform().SetLocalScale(kStartScale);
    _sequence.Kill();
    _sequence = engine::MakeSequence();
    _sequence
        .Insert(
            0,
            engine::ScaleTween(object, 1.0f, kGrowSeconds).SetEase(engine::AutoEaseType::SineOut))
        .Insert(0, engine::MoveYTween(object, _origin.y + kRise, kRiseSeconds));
    if (text != nullptr)
        _sequence.Insert(kFadeAt, TweenExtensions::FadeText(*text, 0, kFadeSeconds));
    if (engine::TextLabel* shadow = Shadow.Get()) {
        // Restores the alpha that the last fade took to 0.
        shadow->SetColor({0, 0, 0, kShadowAlpha});
        _sequence.Insert(kFadeAt, TweenExtensions::FadeText(*shadow, 0, kFadeSeconds));
    }
    // Captured as a handle, so a completion that finds the object gone does nothing.
    const engine::Handle<engine::GameObject> self(object);
    _sequence.BindTo(self).OnComplete([self] {
        if (engine::GameObject* done = self.Get()) done->SetActive(false);
    });
}

}  // namespace shell
