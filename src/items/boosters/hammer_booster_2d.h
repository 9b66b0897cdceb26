#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/util/math.h"
#include "items/boosters/booster_shakes.h"

#include <functional>
#include <string_view>

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace board {
class LevelBuilder;
}

namespace items {

// The hammer that flies in over the board, swings ("Hit" on its animator, back with "Idle") and
// strikes one cell. The booster bar shows it, runs PlayIn and sends it away.
class HammerBooster2D final : public engine::Component {
public:
    static constexpr float kApproachShort = 0.6f;  // stops this far short, then settles
    static constexpr float kApproachSecondsPerUnit = 0.35f * 0.125f;
    static constexpr float kSettleSeconds = 1.4f;
    static constexpr float kStrikeBeforeEndSeconds = 1.0f;  // the swing starts before it settles
    static constexpr float kStrikeSeconds = 0.733f;
    static constexpr float kShakeSeconds = 0.08f;
    static constexpr float kShakeOffset = 0.3f;
    static constexpr std::string_view kHitTrigger = "Hit";
    static constexpr std::string_view kIdleTrigger = "Idle";

    // Flies to `target` (world), swings, then runs `hitAction` as the head lands, bursts and
    // shakes the board; ends once the shake is over.
    engine::Routine PlayIn(engine::Vec3 target, std::function<void()> hitAction);

    engine::Handle<engine::Animator> HitAnimator;
    engine::Handle<engine::ParticleSystem> ExplodeParticle;
    engine::Handle<board::LevelBuilder> CurrentLevelBuilder;

private:
    BoosterShakes _shakes;
};

}  // namespace items
