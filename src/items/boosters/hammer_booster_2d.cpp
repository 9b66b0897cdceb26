/*
 * Runs one hammer strike as a single routine: fly in, swing, hit, shake. The flight and swing are
 * timed by plain waits, not by callbacks from the tween or animator, so a changed animation length
 * needs its wait changed too. The last stage instead polls _shakes and ends when that reports
 * completion.
 */
#include "items/boosters/hammer_booster_2d.h"

#include "board/builder/level_builder.h"
#include "board/upward/board_upward.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"

#include <algorithm>
#include <cmath>

namespace items {

engine::Routine HammerBooster2D::PlayIn(engine::Vec3 target, std::function<void()> hitAction) {
    co_await engine::NextFrame{};
    board::BoardUpward::PlaySound(shell::AudioTag::BoosterHammerEnter, shell::PlayMode::Frame);
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 toTarget = target - from;
    const float distance = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
    // A hammer already at the target gets no direction, which avoids dividing by a near-zero
    // distance.
    const engine::Vec3 unit = distance < 0.00001f ? engine::Vec3{} : toTarget * (1.0f / distance);
    const engine::Vec3 approach = target - unit * kApproachShort;
    const engine::Vec3 gap = from - approach;
    // Measured from the start point because a hammer closer than 0.6 first backs away: from 0.2
    // off it travels 0.4. From 8.6 away it travels 8, taking 8 * 0.04375 = 0.35 seconds.
    const float approachLength = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    engine::Sequence in = engine::MakeSequence();
    in.Append(engine::MoveTween(gameObject(), approach, approachLength * kApproachSecondsPerUnit))
        .Append(engine::MoveTween(gameObject(), target, kSettleSeconds)
                    .SetEase(engine::Ease::Elastic(engine::EaseMode::Out, 1.0f, 0.3f)));
    in.BindTo(gameObject());
    // The swing overlaps the settling: 0.35 + 1.4 seconds of movement gives a wait of 0.75.
    co_await engine::WaitSeconds{std::max(0.0f, in.Duration() - kStrikeBeforeEndSeconds)};

    if (engine::Animator* animator = HitAnimator.Get()) animator->SetTrigger(kHitTrigger);
    board::BoardUpward::PlaySound(shell::AudioTag::BoosterHammerUse, shell::PlayMode::Frame);
    co_await engine::WaitSeconds{kStrikeSeconds};

    // Calling an empty std::function throws, so a strike without an action skips it.
    if (hitAction) hitAction();
    if (engine::ParticleSystem* burst = ExplodeParticle.Get()) burst->Play();
    // The board's second panel where it has two, else its only one.
    const board::LevelBuilder* builder = CurrentLevelBuilder.Get();
    const std::size_t panel = builder != nullptr && builder->ShakePanels.size() > 1 ? 1 : 0;
    _shakes.Shake(builder, panel, kShakeSeconds, kShakeOffset, kShakeOffset,
                  board::ShakeAnimation::Direction::XY);
    co_await engine::WaitUntil{[this] { return _shakes.Completed(); }};
}

}  // namespace items
