/*
 * Flies one rocket cell by cell as a coroutine, reporting each cell on arrival, then sends the
 * look off to its exit.
 */
#include "items/combos/combo_rocket_flight.h"

#include "engine/core/game_object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "items/specials/horizontal_rocket_item.h"

#include <cmath>

namespace items {
namespace {

// Linear easing keeps the speed even, so the chained steps do not slow down at each cell.
engine::Tween MoveAlong(engine::GameObject& look, bool horizontal, float to, float seconds) {
    engine::Tween move = horizontal ? engine::LocalMoveXTween(look, to, seconds)
                                    : engine::LocalMoveYTween(look, to, seconds);
    return move.SetEase(engine::AutoEaseType::Linear).BindTo(look);
}

}  // namespace

// Run and callbacks are taken by value to outlive the awaits. With firstStep above lastStep
// nothing is hit, but lastHit is still called.
engine::Routine FlyRocketRun(RocketRun run, std::function<void(int x, int y)> hit,
                             std::function<void()> lastHit) {
    const int dx = run.horizontal ? run.direction : 0;
    const int dy = run.horizontal ? 0 : run.direction;
    float at = run.start;
    for (int step = run.firstStep; step <= run.lastStep; ++step) {
        const float shortOf = step == 0 ? 0.0f : HorizontalRocketItem::Offset;
        at = run.start + (static_cast<float>(step) - shortOf) * static_cast<float>(run.direction);
        const float seconds =
            step == run.firstStep ? run.firstStepSeconds : HorizontalRocketItem::ExplodeTime;
        // The look may be destroyed in flight; the step then just waits its time, so the hits keep
        // their rhythm.
        if (engine::GameObject* look = run.look.Get()) {
            co_await MoveAlong(*look, run.horizontal, at, seconds);
        } else {
            co_await engine::WaitSeconds{seconds};
        }
        hit(run.x + step * dx, run.y + step * dy);
    }
    lastHit();
    if (engine::GameObject* look = run.look.Get()) {
        // Keeps the pace of one unit per ExplodeTime: an exit 3 units away takes 3 * ExplodeTime.
        co_await MoveAlong(*look, run.horizontal, run.exit,
                           std::abs(run.exit - at) * HorizontalRocketItem::ExplodeTime);
    }
}

}  // namespace items
