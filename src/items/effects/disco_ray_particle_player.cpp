/*
 * Runs the ray and its glow as one effect: starting, stopping and the finished-check cover both
 * systems, and either may be missing. The finished-check is called from the base class's Update,
 * so the effect is handed back only when neither system plays. A separate object is turned on each
 * update.
 */
#include "items/effects/disco_ray_particle_player.h"

#include "engine/time/time.h"

namespace items {
namespace {

constexpr float kSpinFactor = 5.0f;
constexpr engine::Color kGlowColor{1.0f, 1.0f, 1.0f, 0.6f};

}  // namespace

void DiscoRayParticlePlayer::Play() {
    ParticlePlayer::Play();
    if (engine::ParticleSystem* glow = DiscoRayColorGlow.Get()) glow->Play();
}

void DiscoRayParticlePlayer::Update() {
    ParticlePlayer::Update();
    if (engine::GameObject* spinning = RotateTransform.Get()) {
        engine::Transform& spin = spinning->transform();
        // Scaled by frame time: at RotationSpeed 36, a frame of 0.02 s adds 36 × 5 × 0.02 = 3.6
        // degrees.
        spin.SetLocalRotation(spin.LocalRotation() +
                              RotationSpeed * kSpinFactor * engine::Time::DeltaTime());
    }
}

void DiscoRayParticlePlayer::SetColor(board::MatchType /*color*/) {
    if (engine::ParticleSystem* glow = DiscoRayColorGlow.Get()) glow->SetStartColor(kGlowColor);
}

void DiscoRayParticlePlayer::DoRecycleControl() {
    const engine::ParticleSystem* main = MainParticle.Get();
    const engine::ParticleSystem* glow = DiscoRayColorGlow.Get();
    const bool mainPlaying = main != nullptr && main->IsPlaying();
    const bool glowPlaying = glow != nullptr && glow->IsPlaying();
    if (!mainPlaying && !glowPlaying) DoRecycle();
}

void DiscoRayParticlePlayer::DoRecycle() {
    // The base recycle does not touch the glow, so both systems are stopped here first.
    DoStop();
    ParticlePlayer::DoRecycle();
}

void DiscoRayParticlePlayer::DoStop() {
    ParticlePlayer::DoStop();
    if (engine::ParticleSystem* glow = DiscoRayColorGlow.Get()) glow->Stop();
}

}  // namespace items
