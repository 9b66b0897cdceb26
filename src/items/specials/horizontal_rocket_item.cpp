/*
 * Builds a rocket's flight as one tween timeline and runs it to its end. ExplodeCells records the
 * start cell, holds the line against falls, then fills the timeline with hits, head moves and an
 * exit callback, while its routine waits on _waitLastRocketExit. Hits add to _scoreGained; the
 * exit callback raises that total, reopens the line, clears the flag and starts Die. SetParts and
 * SetLooks must come before AfterPoolInit, which resets the state of the last flight;
 * OnBeforeRemove and OnDisable cut a flight short. The axis comes from the virtual IsHorizantal,
 * so one code path serves rows and columns.
 */
#include "items/specials/horizontal_rocket_item.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/kinds/item_type.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/random.h"

#include <algorithm>
#include <cmath>

namespace items {
namespace {

float Along(engine::Vec3 v, bool horizontal) {
    return horizontal ? v.x : v.y;
}

void PlayTrail(engine::ParticleSystem* trail, bool play) {
    if (trail == nullptr) return;
    if (play) {
        trail->Play();
    } else {
        trail->Stop();
    }
}

}  // namespace

// A head without a particle system leaves its trail handle untouched; on a fresh item the handle
// stays empty and PlayTrail skips it.
void HorizontalRocketItem::SetParts(engine::GameObject& explodeAnimation, engine::GameObject& head1,
                                    engine::GameObject& head2) {
    _explodeAnimation = explodeAnimation;
    _head1 = head1;
    _head2 = head2;
    if (auto* trail = head1.GetComponent<engine::ParticleSystem>()) Head1TrailParticle = *trail;
    if (auto* trail = head2.GetComponent<engine::ParticleSystem>()) Head2TrailParticle = *trail;
}

// Only the views are copied, not their text, so the strings behind them must outlive the item.
void HorizontalRocketItem::SetLooks(std::span<const std::string_view> looks) {
    _bombSprites.assign(looks.begin(), looks.end());
}

// Undoes SwitchToUseMode and ends a flight still running, so the next use starts with the idle
// look and no cells held. Clearing _flying also makes a later OnDisable return at once.
void HorizontalRocketItem::OnBeforeRemove() {
    SpecialItem::OnBeforeRemove();
    _timeline.Kill();
    _timeline = {};
    _lineHolds.Release();
    _flying = false;
    _waitLastRocketExit = false;
    PlayTrail(Head1TrailParticle.Get(), false);
    PlayTrail(Head2TrailParticle.Get(), false);
    RelativeContainer().SetActive(true);
    if (engine::GameObject* animation = _explodeAnimation.Get()) animation->SetActive(false);
}

void HorizontalRocketItem::AfterPoolInit() {
    engine::GameObject* head1 = _head1.Get();
    engine::GameObject* head2 = _head2.Get();
    // The heads' rest positions are read once. A flight leaves the heads near the screen's edges,
    // so reading them again on reuse would start the next flight from there.
    if (!_isPositionsUpdated && head1 != nullptr && head2 != nullptr) {
        Head1Position = head1->transform().LocalPosition();
        Head2Position = head2->transform().LocalPosition();
        _isPositionsUpdated = true;
    }
    SpecialItem::AfterPoolInit();
    _startCell = {};
    _length = 0;
    // The total opens with the rocket's own 250; the hits add to it.
    _scoreGained = GetScore();
    ScreenDown = ScreenLeft = ScreenRight = ScreenUp = _startDuration = 0.0f;
    _sx = _sy = 0;
    // Has to be true before ExplodeCells reaches its wait loop, or the routine would end while the
    // heads still fly.
    _waitLastRocketExit = true;
    _rejectFallsInside = true;
    _exitTime = 0.0f;
    _flying = false;
    if (head1 != nullptr) head1->transform().SetLocalPosition(Head1Position);
    if (head2 != nullptr) head2->transform().SetLocalPosition(Head2Position);
    if (!_bombSprites.empty()) {
        const int pick = engine::Random().Range(0, static_cast<int>(_bombSprites.size()));
        if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
            sprite->SetSpritePath(_bombSprites[static_cast<std::size_t>(pick)]);
        }
    }
}

void HorizontalRocketItem::OnDisable() {
    // Deactivated mid-flight: the flight ends here and the line reopens; the base's holds go
    // with its routine.
    if (!_flying) return;
    _timeline.Kill();
    _timeline = {};
    _lineHolds.Release();
    _flying = false;
    _waitLastRocketExit = false;
}

// The idle look and the explode animation are separate branches, swapped here and swapped back in
// OnBeforeRemove. The trail flags only start a trail: false leaves it as it is.
void HorizontalRocketItem::SwitchToUseMode(bool head1Active, bool head2Active,
                                           bool /*playExplosionParticle*/, bool playParticle1,
                                           bool playParticle2) {
    RelativeContainer().SetActive(false);
    if (engine::GameObject* animation = _explodeAnimation.Get()) animation->SetActive(true);
    if (engine::GameObject* head1 = _head1.Get()) head1->SetActive(head1Active);
    if (engine::GameObject* head2 = _head2.Get()) head2->SetActive(head2Active);
    if (playParticle1) PlayTrail(Head1TrailParticle.Get(), true);
    if (playParticle2) PlayTrail(Head2TrailParticle.Get(), true);
}

// On a row, index 4 means the cell (4, _sy); on a column, (_sx, 4). An index off the line, a lost
// start cell or a missing grid gives null, and so does any index while _length is still 0.
board::Cell* HorizontalRocketItem::LineCell(int along) const {
    const board::Cell* start = _startCell.Get();
    const board::Grid* grid = start != nullptr ? start->CurrentGrid() : nullptr;
    if (grid == nullptr || along < 0 || along >= _length) return nullptr;
    return IsHorizantal() ? grid->At(along, _sy) : grid->At(_sx, along);
}

// Uses the recorded rest position, not where the head is now. A head that is not _head1 is taken
// for the second one.
float HorizontalRocketItem::StartCoordinate(const engine::GameObject& head) const {
    return Along(&head == _head1.Get() ? Head1Position : Head2Position, IsHorizantal());
}

engine::Routine HorizontalRocketItem::ExplodeCells() {
    board::BoardUpward::PlaySound(shell::AudioTag::ItemSpecialRocket, shell::PlayMode::Frame);
    board::Cell* cell = CurrentCell();
    const board::Grid* grid = cell != nullptr ? cell->CurrentGrid() : nullptr;
    engine::GameObject* head1 = _head1.Get();
    engine::GameObject* head2 = _head2.Get();
    if (grid == nullptr || head1 == nullptr || head2 == nullptr) co_return;
    const bool horizontal = IsHorizantal();
    // LineCell, StepRocket and the callbacks read these fields, so they are set before the holds
    // and the timeline.
    _startCell = *cell;
    _sx = cell->X();
    _sy = cell->Y();
    _length = horizontal ? grid->Width() : grid->Height();
    const int start = horizontal ? _sx : _sy;

    // Exit coordinates in the rocket's own space, two units past the camera's edges.
    const engine::Rect view = engine::MainCamera().WorldBounds();
    const engine::Vec2 low = horizontal ? engine::Vec2{view.x - kScreenMargin, view.y}
                                        : engine::Vec2{view.x, view.y - kScreenMargin};
    const engine::Vec2 high = horizontal
                                  ? engine::Vec2{view.x + view.width + kScreenMargin, view.y}
                                  : engine::Vec2{view.x, view.y + view.height + kScreenMargin};
    // The heads move in local coordinates, so the edges are converted first. A view from x = -5
    // with width 10 gives -7 and 7; for an unturned, unscaled rocket at x = 1 these become -8 and
    // 6.
    const engine::Vec2 lowLocal = transform().InverseTransformPoint(low);
    const engine::Vec2 highLocal = transform().InverseTransformPoint(high);
    if (horizontal) {
        ScreenLeft = lowLocal.x;
        ScreenRight = highLocal.x;
    } else {
        ScreenDown = lowLocal.y;
        ScreenUp = highLocal.y;
    }
    // Time of the heads' first, shorter step: with Head2 resting at 0.2 it is 0.2 * 0.07 = 0.014
    // seconds.
    _startDuration = Along(Head2Position, horizontal) * ExplodeTime;

    SwitchToUseMode(true, true, false, true, true);
    for (int along = 0; along < _length; ++along) {
        if (board::Cell* lineCell = LineCell(along)) _lineHolds.RejectFallsInside(*lineCell);
    }
    _flying = true;

    _timeline = engine::MakeSequence();
    _timeline.InsertCallback(0.0f, ExplodeLater(start));
    // Each head gets one step more than it has cells ahead; the extra one lands off the line and
    // hits nothing. In a row of nine with start 3, head1 takes 4 steps for cells 2, 1 and 0, and
    // head2 takes 6 for cells 4 to 8.
    const int head1Steps = start + 1;
    const int head2Steps = _length - start;
    for (int step = 1; step <= std::max(head1Steps, head2Steps); ++step) {
        if (step <= head1Steps) StepRocket(*head1, step, -1, _timeline);
        if (step <= head2Steps) StepRocket(*head2, step, +1, _timeline);
    }
    AddExit(*head1, -1, _timeline);
    AddExit(*head2, +1, _timeline);
    // One ExplodeTime after the farthest hit. In the same row the longer side has 5 cells: the
    // last hit comes at 0.014 + 4 * 0.07 = 0.294 and the exit at 0.014 + 5 * 0.07 = 0.364.
    _exitTime =
        _startDuration + ExplodeTime * static_cast<float>(std::max(start, _length - 1 - start));
    const engine::Handle<HorizontalRocketItem> self(*this);
    _timeline.InsertCallback(_exitTime, [self] {
        HorizontalRocketItem* rocket = self.Get();
        if (rocket == nullptr) return;
        if (rocket->IsHorizantal()) {
            rocket->AcceptFallsInCurrentRow();
        } else {
            rocket->AcceptFallsInCurrentColoumn();
        }
    });
    _timeline.BindTo(gameObject());

    // AcceptFallsInLine ends this wait; OnBeforeRemove and OnDisable also clear the flag when the
    // flight is cut short.
    while (_waitLastRocketExit)
        co_await engine::NextFrame{};
}

void HorizontalRocketItem::StepRocket(engine::GameObject& head, int step, int direction,
                                      engine::Sequence& timeline) {
    // Step 1 fills the time from 0 to _startDuration, and later steps follow at ExplodeTime each.
    // With 0.014, step 3 starts at 0.084 and its cell is hit at its end, 0.154.
    const float at = step == 1 ? 0.0f : _startDuration + static_cast<float>(step - 2) * ExplodeTime;
    const float duration = step == 1 ? _startDuration : ExplodeTime;
    // From the second step on the head runs at one unit per ExplodeTime to the screen's edge:
    // one move (AddExit) carries all of it, so a rocket holds two moves per head, not one a cell.
    if (step == 1) {
        const float target =
            StartCoordinate(head) + (1.0f - Offset) * static_cast<float>(direction);
        engine::Tween move = IsHorizantal() ? engine::LocalMoveXTween(head, target, duration)
                                            : engine::LocalMoveYTween(head, target, duration);
        timeline.Insert(at, move.SetEase(engine::AutoEaseType::Linear));
    }
    const int start = IsHorizantal() ? _sx : _sy;
    const int along = start + step * direction;
    if (along >= 0 && along < _length) timeline.InsertCallback(at + duration, ExplodeLater(along));
}

void HorizontalRocketItem::AddExit(engine::GameObject& head, int direction,
                                   engine::Sequence& timeline) {
    const float at = _startDuration;
    // Picks up where step 1 put the head: 0.2 + 0.2 = 0.4 for head2, -0.4 for head1. With the
    // right edge at 6, the remaining 5.6 units take 0.392 seconds.
    const float from = StartCoordinate(head) + (1.0f - Offset) * static_cast<float>(direction);
    const bool horizontal = IsHorizantal();
    const float edge = direction < 0 ? (horizontal ? ScreenLeft : ScreenDown)
                                     : (horizontal ? ScreenRight : ScreenUp);
    const float duration = std::abs(edge - from) * ExplodeTime;
    engine::Tween move = IsHorizantal() ? engine::LocalMoveXTween(head, edge, duration)
                                        : engine::LocalMoveYTween(head, edge, duration);
    timeline.Insert(at, move.SetEase(engine::AutoEaseType::Linear));
}

// The cell is looked up when the callback runs, not when it is made. The handle replaces a raw
// this, since the rocket may be gone by then.
std::function<void()> HorizontalRocketItem::ExplodeLater(int along) {
    const engine::Handle<HorizontalRocketItem> self(*this);
    return [self, along] {
        HorizontalRocketItem* rocket = self.Get();
        if (rocket == nullptr) return;
        rocket->_scoreGained += rocket->ExplodeForScore(rocket->LineCell(along));
    };
}

void HorizontalRocketItem::AcceptFallsInCurrentRow() {
    AcceptFallsInLine();
}

void HorizontalRocketItem::AcceptFallsInCurrentColoumn() {
    AcceptFallsInLine();
}

// The flags are cleared before Die starts, so a disable during its wait finds no flight to end. An
// inactive object skips the wait and is removed at once.
void HorizontalRocketItem::AcceptFallsInLine() {
    if (const board::Cell* start = _startCell.Get()) {
        board::BoardUpward::RaiseScore(CurrentLevel(), _scoreGained, start->GetFrozenPosition(),
                                       board::MatchType::None);
    }
    _lineHolds.AcceptFallsInside();
    _flying = false;
    _waitLastRocketExit = false;
    if (gameObject().ActiveInHierarchy()) {
        StartRoutine(Die());
    } else {
        RemoveSelf();
    }
}

// The exit callback is timed by the board's edge but the heads' moves by the screen's, so the
// heads may still be flying when this wait begins.
engine::Routine HorizontalRocketItem::Die() {
    co_await engine::WaitSeconds{kDieSeconds};
    RemoveSelf();
}

}  // namespace items
