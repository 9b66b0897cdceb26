#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"
#include "shell/audio/audio_tag.h"

#include <array>

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace board {

// One star of the star bar. Its lit image pops in, with the star's own sound, once the score
// passes the star's threshold; reset hides it again.
class ScoreBarStar final : public engine::Component {
public:
    static constexpr float kLitFadeSeconds = 0.045f;
    static constexpr float kLitGrowSeconds = 0.18f;
    static constexpr float kLitGrowScale = 1.5f;
    static constexpr float kLitShrinkSeconds = 0.18f;
    // The sparkle bursts as the star has almost grown.
    static constexpr float kParticleSeconds = 0.225f;
    // Played once per frame each, by star index.
    static constexpr std::array<shell::AudioTag, 3> kWinSounds{shell::AudioTag::UiGameplayStar1,
                                                               shell::AudioTag::UiGameplayStar2,
                                                               shell::AudioTag::UiGameplayStar3};

    // Hides the lit image and stops its animation and sparkle.
    void ResetStar();
    // Star `index` (0 to 2) lights: its sound plays and the lit image fades in while it grows,
    // then shrinks back.
    void PlayWinAnimation(int index);
    [[nodiscard]] bool IsLit() const;

    // The lit star image; set on the scene.
    engine::Handle<engine::SpriteRenderer> WinStar;
    // Its sparkle; set on the scene (none: no sparkle).
    engine::Handle<engine::ParticleSystem> Particle;

private:
    engine::Sequence _winSequence;
};

}  // namespace board
