/*
 * Runs the common life of special items: exploding, hitting other cells, merging into combos,
 * showing the combo hint and being pooled. TryExplode starts RunExplodeCells, which takes holds
 * for the level, awaits the effect in ExplodeCells and then sets _explodesCompleted. AutoExplode
 * waits for a blocker tween, hits the item's own cell and polls that flag before it lets go of its
 * own holds. OnBeforeRemove and AfterPoolInit reset the state between uses.
 */
#include "board/core/special_item.h"

#include "board/core/cell.h"
#include "board/core/fall_animation.h"
#include "board/core/grid.h"
#include "board/core/level.h"
#include "board/kinds/item_type.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace board {

Cell* SpecialItem::LastCell() const {
    return _lastCell.Get();
}

void SpecialItem::SetCurrentCell(Cell* cell) {
    SpriteBasedItem::SetCurrentCell(cell);
    // Null is not recorded, so an item taken off its cell still knows where it last stood, and
    // ExplodeBySpecialItem can work out directions from there.
    if (cell != nullptr) _lastCell = cell;
}

void SpecialItem::OnBeforeRemove() {
    DisplayComboHint(false);
    _lastCell = {};
    _activationId = 0;
    SpriteBasedItem::OnBeforeRemove();
    _currentMoveToSpecialItemAnimation.ResetMe();
    // The item leaving ends whatever its effect still waited for.
    _explodesCompleted = true;
}

void SpecialItem::AfterPoolInit() {
    SpriteBasedItem::AfterPoolInit();
    _lastCell = {};
    _activationId = 0;
    _canNotJoinToCombo = false;
    _specialItemCanOnlyExplodeSelf = false;
    // Removal leaves this flag true. A reused item has to start with false, or AutoExplode would
    // stop waiting before the effect had run.
    _explodesCompleted = false;
    _jellyExploded = false;
    _comboHintShown = false;
    // An item removed before RevealAfterCreation finished still has its sprite object switched
    // off.
    if (SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->gameObject().SetActive(true);
}

void SpecialItem::ChangeSorting(Sorting sorting) {
    if (!_comboHintShown) {
        SpriteBasedItem::ChangeSorting(sorting);
        return;
    }
    SpriteBasedItem::ChangeSorting({sorting.LayerId, sorting.Order + kSpriteOverHintOrderOffset});
}

bool SpecialItem::TryExplode() {
    if (!SpriteBasedItem::TryExplode()) return false;
    if (_specialItemCanOnlyExplodeSelf) {
        _explodesCompleted = true;
    } else {
        // The routine takes its holds in its first step, which runs inside StartRoutine, so an
        // effect that ends at once still gives every one of them back.
        if (StartRoutine(RunExplodeCells(EffectHolds(CurrentLevel()))) == 0) {
            // With no routine running, nothing else here would set the flag, and AutoExplode could
            // wait without end.
            _explodesCompleted = true;
        }
    }
    DisplayComboHint(false);
    return true;
}

engine::Routine SpecialItem::RunExplodeCells(EffectHolds holds) {
    holds.HoldSpecialItemInAction();
    if (ShouldRejectFallInside()) {
        // The cell is read before the effect starts, because ExplodeCells may remove the item; its
        // base version does so at once.
        if (Cell* cell = CurrentCell()) holds.RejectFallsInside(*cell);
    }
    holds.HoldMechanicAnimation();
    co_await ExplodeCells();
    // Set here as well as in OnBeforeRemove, since an effect can end without removing the item.
    _explodesCompleted = true;
    if (_jellyExploded) holds.ReportJellyHit();
    holds.Release();
}

engine::Routine SpecialItem::ExplodeCells() {
    RemoveSelf();
    co_return;
}

std::uint64_t SpecialItem::ActivationId() const {
    static std::uint64_t lastGiven = 0;
    // Ids are given on first request from one counter shared by the special items. The first is 1,
    // which leaves 0 free to mean "none yet". Removal and pooling put 0 back, so a reused item
    // gets a new id.
    if (_activationId == 0) _activationId = ++lastGiven;
    return _activationId;
}

void SpecialItem::StartExplode() {
    StopOtherAnimations();
    // Without its effect the item just leaves, through the one removal path.
    if (_specialItemCanOnlyExplodeSelf) RemoveSelf();
}

void SpecialItem::RemoveSelf() {
    if (_recycler) {
        OnBeforeRemove();
        _recycler(gameObject());
        return;
    }
    // A second call on an object already due for destruction stops here, so OnBeforeRemove does
    // not run again.
    if (gameObject().IsDestroyRequested()) return;
    OnBeforeRemove();
    engine::Destroy(gameObject());
}

int SpecialItem::ExplodeForScore(Cell* cell) {
    if (cell == nullptr) return 0;
    // Looked up before the hit, because the cell may be empty afterwards.
    const Item* victim = cell->HasItem() ? cell->CurrentItem() : nullptr;
    if (ExplodeBySpecialItem(cell)) {
        return victim != nullptr ? GetScoreForSpecialItem(*victim, *cell) : 0;
    }
    // A hit that explodes nothing can still score, if the item left on the cell pays for each try.
    if (cell->HasItem() && cell->CurrentItem()->CanGenerateScoreOnEachTryExplode()) {
        return cell->CurrentItem()->GetScore();
    }
    return 0;
}

bool SpecialItem::ExplodeBySpecialItem(Cell* cell) {
    if (cell == nullptr) return false;
    Item* victim = cell->HasItem() ? cell->CurrentItem() : nullptr;
    Grid* grid = cell->CurrentGrid();
    if (victim != nullptr && grid != nullptr && victim->CanBeExplodedBySpecialItem()) {
        if (victim->GetItemType() == ItemType::Jelly) _jellyExploded = true;
        // The victim's own score raising is held back during the hit, as ExplodeForScore returns
        // the points to its caller. A victim that does not explode gets it back for a later hit.
        victim->PreventRaiseScore();
        const Cell* last = LastCell();
        const Direction from = last != nullptr ? last->GetDirectionTo(cell) : Direction::None;
        victim->InformToBeExplodedBySpecialItem(this, from);
        if (grid->ExplodeCell(cell, nullptr)) return true;
        victim->AllowRaiseScore();
        return false;
    }
    // Reached for an empty cell, a cell without a grid or an item that special items cannot
    // explode.
    cell->ShakeBubble();
    return false;
}

void SpecialItem::PlaySpecialItemCreationAnimation() {
    if (SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->gameObject().SetActive(false);
    StartRoutine(RevealAfterCreation());
}

engine::Routine SpecialItem::RevealAfterCreation() {
    co_await engine::WaitSeconds{kCreationRevealSeconds};
    if (SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->gameObject().SetActive(true);
    BoardUpward::PlayParticle(
        {.name = kParticleSpecialItemCreation, .position = transform().Position()});
}

engine::Tween SpecialItem::MoveToComboItem(Cell& target) {
    StopOtherAnimations();
    return _currentMoveToSpecialItemAnimation.MoveTo(*this, target);
}

void SpecialItem::DisplayComboHint(bool show) {
    if (show == _comboHintShown) return;
    // The flag changes before the cell refresh below, because ChangeSorting reads it to decide
    // whether to add the offset.
    _comboHintShown = show;
    if (BoardEffects* effects = BoardUpward::Get<BoardEffects>())
        effects->DisplayComboHint(*this, show);
    // The sprite sorts over the hint while it shows.
    if (CurrentCell() != nullptr) OnCellChanged();
}

void SpecialItem::StartAutoExplode(engine::Tween blocker) {
    if (StartRoutine(AutoExplode(EffectHolds(CurrentLevel()), blocker)) == 0) {
        _explodesCompleted = true;
    }
}

engine::Routine SpecialItem::AutoExplode(EffectHolds holds, engine::Tween blocker) {
    holds.HoldSpecialItemInAction();
    holds.HoldTapBlock();
    if (ShouldBlockFalls()) holds.HoldFallBlocker();
    holds.HoldMechanicAnimation();
    // The holds are taken before this wait, so taps are already blocked while the blocker tween
    // plays.
    if (blocker.IsActive()) co_await blocker;
    OnExplodeSelf();
    ExplodeBySpecialItem(CurrentCell());
    // The effect may run over several frames, so the flag is checked once a frame and the holds
    // last until it is set.
    while (!_explodesCompleted)
        co_await engine::NextFrame{};
    if (_jellyExploded) holds.ReportJellyHit();
    holds.Release();
}

int SpecialItem::GetScoreForSpecialItem(const Item& item, const Cell& cell) {
    if (item.IsSpecialItem()) return 0;
    // An item worth 10 on a cell with a bubble score of 5 gives 15. A special item gives 0, and
    // the bubble is not counted then either.
    return item.GetScore() + cell.GetBubbleScoreIfPossible();
}

}  // namespace board
