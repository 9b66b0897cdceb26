/*
 * Keeps a tally of the holds an effect has on the board and gives each back through the matching
 * call. Each Hold method raises the outside counter and its own count together, and Release
 * replays these counts in reverse. Moving hands the counts to the new owner and zeroes the source,
 * so its destructor has nothing left to return.
 */
#include "board/core/effect_holds.h"

#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/level.h"
#include "board/core/tap_blocks.h"

#include <utility>

namespace board {

EffectHolds::EffectHolds(Level* level) : _boundToLevel(level != nullptr) {
    if (level != nullptr) _level = *level;
}

EffectHolds::EffectHolds(EffectHolds&& other) noexcept
    : _boundToLevel(other._boundToLevel),
      _level(other._level),
      _specialItemsInAction(std::exchange(other._specialItemsInAction, 0)),
      _jellyHit(std::exchange(other._jellyHit, false)),
      _mechanicAnimations(std::exchange(other._mechanicAnimations, 0)),
      _fallBlockers(std::exchange(other._fallBlockers, 0)),
      _tapBlocks(std::exchange(other._tapBlocks, 0)),
      _rejectedCells(std::exchange(other._rejectedCells, {})) {}

EffectHolds& EffectHolds::operator=(EffectHolds&& other) noexcept {
    if (this == &other) return *this;
    // The holds already owned go back first, while _level and _jellyHit still describe them; after
    // the copy below they would be charged to the other level.
    Release();
    _boundToLevel = other._boundToLevel;
    _level = other._level;
    _specialItemsInAction = std::exchange(other._specialItemsInAction, 0);
    _jellyHit = std::exchange(other._jellyHit, false);
    _mechanicAnimations = std::exchange(other._mechanicAnimations, 0);
    _fallBlockers = std::exchange(other._fallBlockers, 0);
    _tapBlocks = std::exchange(other._tapBlocks, 0);
    _rejectedCells = std::exchange(other._rejectedCells, {});
    return *this;
}

// Holds created without a level count as alive, so their counters are still returned.
bool EffectHolds::LevelAlive() const {
    return !_boundToLevel || _level.IsAlive();
}

void EffectHolds::HoldSpecialItemInAction() {
    // Without a level nothing is counted, so Release has no special item to end.
    if (Level* level = _level.Get()) {
        level->WaitSpecialItem();
        ++_specialItemsInAction;
    }
}

void EffectHolds::HoldMechanicAnimation() {
    FallManager::IncreaseMechanicAnimation();
    ++_mechanicAnimations;
}

void EffectHolds::HoldFallBlocker() {
    FallManager::IncreaseWaitingFallBlocker();
    ++_fallBlockers;
}

void EffectHolds::HoldTapBlock() {
    IncreaseTapBlock();
    ++_tapBlocks;
}

void EffectHolds::RejectFallsInside(Cell& cell) {
    cell.RejectsFallInside();
    _rejectedCells.emplace_back(cell);
}

void EffectHolds::AcceptFallsInside() {
    // The list is emptied before any cell is called, so a second call, or one made from inside
    // AcceptsFallInside, finds nothing to return twice.
    const std::vector<engine::Handle<Cell>> cells = std::exchange(_rejectedCells, {});
    if (!LevelAlive()) return;
    for (const engine::Handle<Cell>& handle : cells) {
        if (Cell* cell = handle.Get()) cell->AcceptsFallInside();
    }
}

void EffectHolds::Release() {
    AcceptFallsInside();
    // All counts are taken out before the first outside call, also when the level is gone, which
    // leaves the object empty and Release repeatable.
    const int specialItems = std::exchange(_specialItemsInAction, 0);
    const bool jellyHit = std::exchange(_jellyHit, false);
    const int mechanic = std::exchange(_mechanicAnimations, 0);
    const int blockers = std::exchange(_fallBlockers, 0);
    const int taps = std::exchange(_tapBlocks, 0);
    if (!LevelAlive()) return;
    for (int i = 0; i < mechanic; ++i)
        FallManager::DecreaseMechanicAnimation();
    for (int i = 0; i < blockers; ++i)
        FallManager::DecreaseWaitingFallBlocker();
    for (int i = 0; i < taps; ++i)
        DecreaseTapBlock();
    Level* level = _level.Get();
    // With 2 special items held, SpecialItemEnded runs twice and ExplodeEnded once; with none, the
    // turn's end is left to others.
    if (level == nullptr || specialItems == 0) return;
    for (int i = 0; i < specialItems; ++i)
        level->SpecialItemEnded(jellyHit);
    // The last effect of a chain closes the turn's explosion.
    level->ExplodeEnded();
}

bool EffectHolds::Empty() const {
    return _specialItemsInAction == 0 && _mechanicAnimations == 0 && _fallBlockers == 0 &&
           _tapBlocks == 0 && _rejectedCells.empty();
}

}  // namespace board
