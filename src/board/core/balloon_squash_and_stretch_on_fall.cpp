/*
 * Queues three scale steps on a balloon through the inherited Squash, taking them from one of two
 * tables chosen by the sign of the speed.
 */
#include "board/core/balloon_squash_and_stretch_on_fall.h"

#include <array>

namespace board {
namespace {

struct SquashStep {
    float s;
    float seconds;
    engine::AutoEaseType ease;
};
using Wobble = std::array<SquashStep, 3>;

constexpr Wobble kLanding{{
    {0.97f, 0.06f, engine::AutoEaseType::QuadOut},
    {1.02f, 0.06f, engine::AutoEaseType::QuadOut},
    {1.0f, 0.03f, engine::AutoEaseType::QuadIn},
}};
constexpr Wobble kOnTop{{
    {0.97f, 0.04f, engine::AutoEaseType::QuadOut},
    {1.05f, 0.08f, engine::AutoEaseType::QuadOut},
    {1.0f, 0.08f, engine::AutoEaseType::QuadIn},
}};

}  // namespace

void BalloonSquashAndStretchOnFall::DoHitAnimations(engine::GameObject& target, float crashSpeed) {
    // Zero still counts as a landing; a negative speed selects the table for being landed on, 0.2
    // s in all against 0.15 s.
    const Wobble& wobble = crashSpeed >= 0.0f ? kLanding : kOnTop;
    for (const SquashStep& step : wobble)
        Squash(target, step.s, step.seconds, 0.0f, step.ease);
}

}  // namespace board
