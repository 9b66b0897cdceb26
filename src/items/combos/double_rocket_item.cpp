/*
 * Sends four rocket heads out from the combo's cell, hits the cells they pass and raises one score
 * at the end. ExplodeCells measures the flight, holds falls and starts one DoMove per head. The
 * runs report back through ExplodeAt, which adds to _score, and through _movesRunning, which
 * ExplodeCells waits on until it reaches zero. AllowFalls then settles the score and the holds,
 * and Die removes the combo a little later.
 */
#include "items/combos/double_rocket_item.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "items/effects/particle_templates.h"
#include "items/specials/horizontal_rocket_item.h"

#include <cmath>

namespace items {
namespace {

// The heads in the order they set out, each with its trail.
struct HeadRun {
    // Pointers to members, so one constant table serves every combo and ExplodeCells resolves each
    // entry on its own object.
    engine::Handle<engine::GameObject> DoubleRocketItem::*head;
    engine::Handle<engine::ParticleSystem> DoubleRocketItem::*trail;
    bool horizontal;
    int direction;
};
constexpr std::array<HeadRun, 4> kHeadRuns{{
    {&DoubleRocketItem::HeadUp, &DoubleRocketItem::TrailParticleUp, false, +1},
    {&DoubleRocketItem::HeadDown, &DoubleRocketItem::TrailParticleDown, false, -1},
    {&DoubleRocketItem::HeadLeft, &DoubleRocketItem::TrailParticleLeft, true, -1},
    {&DoubleRocketItem::HeadRight, &DoubleRocketItem::TrailParticleRight, true, +1},
}};

// A missing head counts as 0, which also makes the first step's duration 0.
float LocalCoordinate(const engine::Handle<engine::GameObject>& head, bool horizontal) {
    const engine::GameObject* object = head.Get();
    if (object == nullptr) return 0.0f;
    const engine::Vec3 local = object->transform().LocalPosition();
    return horizontal ? local.x : local.y;
}

}  // namespace

void DoubleRocketItem::OnBeforeRemove() {
    SpecialItem::OnBeforeRemove();
    ReleaseHolds();
}

void DoubleRocketItem::OnDisable() {
    ReleaseHolds();
}

void DoubleRocketItem::ReleaseHolds() {
    _gravity.Release();
    _merge.AcceptFallsInGroup();
}

void DoubleRocketItem::OnExplodeSelf() {
    PlayComboCreationParticle(*this);
}

// Coordinates off the board are ignored, which the runs rely on at their last step. The grid is
// reached through the remembered start cell, so hits do not depend on the combo still having a
// current cell.
void DoubleRocketItem::ExplodeAt(int x, int y) {
    const board::Cell* start = _startCell.Get();
    board::Grid* grid = start != nullptr ? start->CurrentGrid() : nullptr;
    if (grid == nullptr || !grid->IsInside(x, y)) return;
    _score += ExplodeForScore(grid->At(x, y));
}

engine::Routine DoubleRocketItem::ExplodeCells() {
    board::Cell* cell = CurrentCell();
    const board::Grid* grid = cell != nullptr ? cell->CurrentGrid() : nullptr;
    if (grid == nullptr) {
        RemoveSelf();
        co_return;
    }
    _score = GetScore();
    _startCell = *cell;
    _sx = cell->X();
    _sy = cell->Y();
    const int width = grid->Width();
    const int height = grid->Height();
    // The heads fly in the combo's own space: its cell at 0, one unit per cell.
    const engine::Rect view = engine::MainCamera().WorldBounds();
    // The view's corners, pushed out by the margin, become exit coordinates in the combo's space.
    // A left edge at -5 gives -7 in world units before the conversion.
    const engine::Vec2 low =
        transform().InverseTransformPoint({view.x - kScreenMargin, view.y - kScreenMargin});
    const engine::Vec2 high = transform().InverseTransformPoint(
        {view.x + view.width + kScreenMargin, view.y + view.height + kScreenMargin});
    _screenDown = low.y;
    _screenLeft = low.x;
    _screenRight = high.x;
    _screenUp = high.y;
    // The first step scales with the head's starting offset: a head 0.5 units out gives half of
    // ExplodeTime. The right and up heads stand for their opposites too.
    _startDurationH = LocalCoordinate(HeadRight, true) * HorizontalRocketItem::ExplodeTime;
    _startDurationV = LocalCoordinate(HeadUp, false) * HorizontalRocketItem::ExplodeTime;
    _gravity = board::EffectHolds(CurrentLevel());
    _gravity.HoldFallBlocker();
    co_await engine::WaitSeconds{kStartSeconds};

    RelativeContainer().SetActive(false);
    for (engine::GameObject* look : {HorizontalAnimation.Get(), VerticalAnimation.Get()}) {
        if (look != nullptr) look->SetActive(true);
    }
    board::BoardUpward::PlaySound(shell::AudioTag::ComboLineBomb, shell::PlayMode::Frame);
    // The combo's own cell is hit here, so the runs begin at step 1.
    ExplodeAt(_sx, _sy);

    for (const HeadRun& headRun : kHeadRuns) {
        if (engine::ParticleSystem* trail = (this->*headRun.trail).Get()) trail->Play();
        engine::GameObject* head = (this->*headRun.head).Get();
        // Counts to just past the edge: on a board 9 wide, from column 3, it is 6 to the right
        // (column 9) and 4 to the left (column -1).
        const int lastStep = headRun.horizontal ? (headRun.direction > 0 ? width - _sx : _sx + 1)
                                                : (headRun.direction > 0 ? height - _sy : _sy + 1);
        RocketRun run{.horizontal = headRun.horizontal,
                      .x = _sx,
                      .y = _sy,
                      .direction = headRun.direction,
                      .firstStep = 1,
                      .lastStep = lastStep,
                      .start = 0.0f,
                      .exit = headRun.direction < 0
                                  ? (headRun.horizontal ? _screenLeft : _screenDown)
                                  : (headRun.horizontal ? _screenRight : _screenUp),
                      .firstStepSeconds = headRun.horizontal ? _startDurationH : _startDurationV};
        if (head != nullptr) run.look = *head;
        // Counted before the routine starts, so a run that ends at once cannot take the counter
        // below zero.
        ++_movesRunning;
        StartRoutine(DoMove(run));
    }
    while (_movesRunning > 0)
        co_await engine::NextFrame{};
    AllowFalls();
    if (gameObject().ActiveInHierarchy()) StartRoutine(Die());
}

engine::Routine DoubleRocketItem::DoMove(RocketRun run) {
    // The callbacks hold a handle, so they do nothing once the combo is gone.
    const engine::Handle<DoubleRocketItem> self(*this);
    co_await FlyRocketRun(
        run,
        [self](int x, int y) {
            if (DoubleRocketItem* combo = self.Get()) combo->ExplodeAt(x, y);
        },
        [self] {
            if (DoubleRocketItem* combo = self.Get()) --combo->_movesRunning;
        });
}

// Gravity comes back only after the score is raised. An inactive combo is removed here at once; an
// active one is left to ExplodeCells, which starts Die.
void DoubleRocketItem::AllowFalls() {
    _merge.AcceptFallsInGroup();
    if (const board::Cell* start = _startCell.Get()) {
        board::BoardUpward::RaiseScore(CurrentLevel(), _score, start->GetFrozenPosition(),
                                       board::MatchType::None);
    }
    _gravity.Release();
    if (!gameObject().ActiveInHierarchy()) RemoveSelf();
}

engine::Routine DoubleRocketItem::Die() {
    co_await engine::WaitSeconds{kDieSeconds};
    RemoveSelf();
}

}  // namespace items
