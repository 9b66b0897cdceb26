/*
 * Switches a star's lit image on and off and animates it with a single sequence. PlayWinAnimation
 * replaces any sequence under way and starts the image transparent; ResetStar stops it and returns
 * the image to its hidden state. No separate lit flag is kept: IsLit reads whether the renderer is
 * enabled.
 */
#include "board/score/score_bar_star.h"

#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"
#include "shell/text_effects/tween_extensions.h"

namespace board {

void ScoreBarStar::ResetStar() {
    _winSequence.Kill();
    if (engine::ParticleSystem* particle = Particle.Get()) {
        particle->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    }
    if (engine::SpriteRenderer* image = WinStar.Get()) {
        image->SetEnabled(false);
        // A sequence killed partway leaves the image somewhere between its normal and grown size.
        image->gameObject().transform().SetLocalScale(1.0f);
    }
}

void ScoreBarStar::PlayWinAnimation(int index) {
    if (index >= 0 && index < static_cast<int>(kWinSounds.size())) {
        // Played before the image is looked up, so a star without one is still heard.
        BoardUpward::PlaySound(kWinSounds[static_cast<std::size_t>(index)], shell::PlayMode::Frame);
    }
    engine::SpriteRenderer* image = WinStar.Get();
    if (image == nullptr) return;
    _winSequence.Kill();
    image->SetEnabled(true);
    image->SetColor({1, 1, 1, 0});
    engine::GameObject& object = image->gameObject();
    _winSequence = engine::MakeSequence();
    // The fade and the growth run together, the fade ending first (0.045 s against 0.18 s).
    _winSequence.Append(shell::TweenExtensions::FadeImage(*image, 1.0f, kLitFadeSeconds))
        .Join(engine::ScaleTween(object, kLitGrowScale, kLitGrowSeconds))
        .Append(engine::ScaleTween(object, 1.0f, kLitShrinkSeconds))
        .InsertCallback(kParticleSeconds,
                        [particle = Particle] {
                            if (engine::ParticleSystem* system = particle.Get()) system->Play();
                        })
        .BindTo(object);
}

bool ScoreBarStar::IsLit() const {
    const engine::SpriteRenderer* image = WinStar.Get();
    // True from the start of the animation, while the image is still transparent.
    return image != nullptr && image->Enabled();
}

}  // namespace board
