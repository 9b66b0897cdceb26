/*
 * Plays the anvil's landing and lets a routine wait for it. PlayHit starts the board shake in
 * _shakes and GetWaiter checks the same _shakes once a frame, so the landing has to come before
 * the wait.
 */
#include "items/boosters/anvil_booster.h"

#include "board/builder/level_builder.h"
#include "board/core/effect_requests.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "items/effects/particle_templates.h"

namespace items {

void AnvilBooster::PlayHit() {
    if (engine::ParticleSystem* smoke = TrailSmokeParticle.Get()) smoke->Stop();
    board::BoardUpward::PlayParticle({.name = RowOf(ParticleTemplate::AnvilHitParticle).name,
                                      .position = transform().Position() + kHitOffset});
    // Only the renderer is switched off; the component goes on tracking its shakes.
    if (engine::SpriteRenderer* sprite = AnvilSpriteRenderer.Get()) sprite->SetEnabled(false);
    _shakes.Shake(CurrentLevelBuilder.Get(), std::nullopt, kShakeSeconds, kShakeOffset, 0.0f,
                  board::ShakeAnimation::Direction::Y);
}

engine::Routine AnvilBooster::GetWaiter() {
    while (!_shakes.Completed())
        co_await engine::NextFrame{};
}

}  // namespace items
