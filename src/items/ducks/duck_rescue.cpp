/*
 * Holds the rescue steps both ducks share and the stagger between rescues. TryStart opens a rescue
 * and takes one stat animation count from the fall manager; Finish or an early Release gives it
 * back, with _statIncreased keeping the two calls paired. DuckStagger keeps its state class-wide,
 * so ducks of one level see each other's start times.
 */
#include "items/ducks/duck_rescue.h"

#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/level.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "shell/util/slow_check_time.h"

namespace items {
namespace {

struct SquashStep {
    float yScale;
    float seconds;
    engine::AutoEaseType ease;
};

// The steps add up to 0.21 s, well inside the 0.41 s and 0.51 s the ducks wait.
constexpr SquashStep kSquashSteps[] = {
    {0.8f, 0.1f, engine::AutoEaseType::QuadOut},
    {1.1f, 0.08f, engine::AutoEaseType::QuadIn},
    {1.0f, 0.03f, engine::AutoEaseType::QuadOut},
};

}  // namespace

bool DuckRescue::TryStart(board::Item& duck, bool onFloor) {
    if (_inExplodeState || duck.IsFalling() || duck.CurrentCell() == nullptr || !onFloor) {
        return false;
    }
    if (shell::SlowCheckTime::ShouldPass()) return false;
    if (board::Level* level = duck.CurrentLevel()) level->PreCheckDecreaseGoal(duck.GetItemType());
    // Release leaves this set, so a rescue that has ended cannot start again.
    _inExplodeState = true;
    if (!_statIncreased) {
        _statIncreased = true;
        board::FallManager::IncreaseStatAnimation();
    }
    return true;
}

void DuckRescue::Finish(board::Item& duck) {
    // The count goes back before the explosion; a later Release from the duck's removal then finds
    // nothing to return.
    Release();
    board::Cell* cell = duck.CurrentCell();
    if (cell == nullptr) return;
    if (board::Grid* grid = cell->CurrentGrid()) grid->ExplodeCell(cell, nullptr);
}

void DuckRescue::Release() {
    if (!_statIncreased) return;
    _statIncreased = false;
    board::FallManager::DecreaseStatAnimation();
}

void DuckRescue::PlaySquash(engine::GameObject& root) {
    const float baseY = root.transform().LocalPosition().y;
    engine::Sequence squash = engine::MakeSequence();
    for (const SquashStep& step : kSquashSteps) {
        // Width is the inverse of height, and the move keeps the bottom edge of a one-unit picture
        // still: at 0.8 the width is 1.25 and the root sinks by 0.1.
        squash
            .Append(engine::ScaleTween(root, {1.0f / step.yScale, step.yScale, 1.0f}, step.seconds)
                        .SetEase(step.ease))
            .Join(engine::LocalMoveYTween(root, (step.yScale - 1.0f) * 0.5f + baseY, step.seconds)
                      .SetEase(step.ease));
    }
    squash.BindTo(root);
}

int DuckStagger::GetDelayerCount(const board::Level& level) {
    const double now = engine::Time::Now();
    if (_level.Get() != &level) {
        Reset();
        _level = const_cast<board::Level&>(level);
    } else if (now - _lastActionTime > kWindowSeconds) {
        _delayerCount = 0;
    } else {
        // The window runs from the previous call, not the first: calls at 0, 0.08 and 0.16 s give
        // 0, 1 and 2.
        ++_delayerCount;
    }
    _lastActionTime = now;
    return _delayerCount;
}

void DuckStagger::Reset() {
    _delayerCount = 0;
    _lastActionTime = 0.0;
    _level = {};
}

}  // namespace items
