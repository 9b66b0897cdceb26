/*
 * Drives falling and refilling and keeps the counters that tell whether the board is busy. Effects
 * and animations report through static calls, which do nothing, or answer false, while no instance
 * exists. SceneReloadedSetups must bind a level and StartRunning must follow before Update moves
 * anything. Each update then lets items drop by one cell and fills the emptied filling cells from
 * above.
 */
#include "board/core/fall_manager.h"

#include "board/core/cell.h"
#include "board/core/fall_animation.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <cassert>

namespace board {

void FallManager::IncreaseWaitingFallBlocker() {
    if (FallManager* manager = Instance()) ++manager->_fallBlockerCounter;
}

void FallManager::DecreaseWaitingFallBlocker() {
    if (FallManager* manager = Instance()) {
        // Stays at 0 when a release arrives after SceneReloadedSetups has cleared the counter; a
        // negative value would also stop Update, which tests for != 0.
        manager->_fallBlockerCounter = std::max(0, manager->_fallBlockerCounter - 1);
    }
}

bool FallManager::AreFallsBlocked() {
    const FallManager* manager = Instance();
    return manager != nullptr && manager->_fallBlockerCounter > 0;
}

void FallManager::AddOneFall() {
    if (FallManager* manager = Instance()) ++manager->_fallCount;
}

void FallManager::RemoveOneFall() {
    if (FallManager* manager = Instance()) {
        manager->_fallCount = std::max(0, manager->_fallCount - 1);
    }
}

bool FallManager::AreThereFallingItems() {
    const FallManager* manager = Instance();
    return manager != nullptr && manager->_fallCount > 0;
}

void FallManager::IncreaseMechanicAnimation() {
    if (FallManager* manager = Instance()) ++manager->_mechanicAnimation;
}

void FallManager::DecreaseMechanicAnimation() {
    if (FallManager* manager = Instance()) {
        // Not clamped, unlike the fall counters: an extra release trips the assert in builds that
        // have it.
        --manager->_mechanicAnimation;
        assert(manager->_mechanicAnimation >= 0 && "mechanic animation released twice");
    }
}

bool FallManager::AreThereMechanicAnimations() {
    const FallManager* manager = Instance();
    return manager != nullptr && manager->_mechanicAnimation > 0;
}

void FallManager::IncreaseStatAnimation() {
    if (FallManager* manager = Instance()) ++manager->_statAnimation;
}

void FallManager::DecreaseStatAnimation() {
    if (FallManager* manager = Instance()) {
        --manager->_statAnimation;
        assert(manager->_statAnimation >= 0 && "stat animation released twice");
    }
}

bool FallManager::AreThereActiveAnimations() {
    const FallManager* manager = Instance();
    // Fall blockers are left out: they hold back new moves but are no animation.
    return manager != nullptr && (manager->_fallCount > 0 || manager->_mechanicAnimation > 0 ||
                                  manager->_statAnimation > 0);
}

void FallManager::StartRunning() {
    if (FallManager* manager = Instance()) manager->_started = true;
}

void FallManager::Awake() {
    BecomeInstance();
}

void FallManager::Start() {
    ReadFallPoint();
}

void FallManager::OnDestroy() {
    LeaveInstance();
}

engine::GameObject* FallManager::FallReference() const {
    return _fallReference.Get();
}

void FallManager::SetFallReference(engine::GameObject& reference) {
    _fallReference = reference;
}

void FallManager::ReadFallPoint() {
    const engine::GameObject* reference = FallReference();
    // _fallPointRead stays false here, so SceneReloadedSetups tries again and otherwise derives
    // the height from the grid.
    if (reference == nullptr) return;
    _fallPointY = reference->transform().Position().y;
    _fallPointY2 = _fallPointY - kSpawnZoneDepth;
    _fallPointRead = true;
}

void FallManager::SceneReloadedSetups(Level& level) {
    _currentLevel = &level;
    _mechanicAnimation = 0;
    _statAnimation = 0;
    _fallCount = 0;
    _fallBlockerCounter = 0;
    // Holds the new board still until StartRunning is called.
    _started = false;
    _validCells.clear();
    _fillingCells.clear();
    if (!_fallPointRead) ReadFallPoint();
    Grid* grid = level.CurrentGrid;
    if (grid == nullptr) return;
    float top = 0.0f;
    bool any = false;
    for (const engine::Handle<Cell>& handle : grid->ExistingCells()) {
        const Cell* cell = handle.Get();
        if (cell == nullptr) continue;
        // The order of ExistingCells is kept, and Gravity depends on it.
        _validCells.push_back(handle);
        if (cell->IsFilling()) _fillingCells.push_back(handle);
        // The first cell sets the maximum instead of competing with 0, so a board with cells at y
        // -3 and -1 gets -1.
        top = any ? std::max(top, cell->GetFrozenPosition().y) : cell->GetFrozenPosition().y;
        any = true;
    }
    // A scene without a reference drops new items in from one row above the board.
    if (!_fallPointRead && any) {
        _fallPointY = top + kStackedSpawnGap;
        _fallPointY2 = _fallPointY - kSpawnZoneDepth;
    }
}

bool FallManager::IsExistingCell(const Cell* cell) {
    return cell != nullptr && cell->Exists();
}

void FallManager::FallItemInCell(Cell& source, Cell& target) {
    Item* item = source.CurrentItem();
    if (item == nullptr) return;
    item->SetIsFalling(true);
    item->AppendFallAnimation(target);
    // The item belongs to the target cell at once, while its picture is still on the way, so later
    // checks see the target as taken.
    target.SetCurrentItem(item);
    if (HintManager* hints = HintManager::Instance()) hints->StopHintAnimations();
}

void FallManager::Update() {
    // A blocker stops only new moves and refills; falls under way go on, since FallAnimation
    // updates itself. Gravity goes first so that a filling cell it empties can be refilled in the
    // same update.
    if (!_started || _currentLevel == nullptr || _fallBlockerCounter != 0) return;
    Gravity();
    Refill();
}

void FallManager::Gravity() {
    // Columns are walked bottom-up: an item that moves frees its cell before the one above asks.
    for (const engine::Handle<Cell>& handle : _validCells) {
        Cell* cell = handle.Get();
        if (cell == nullptr || !cell->HasItem() || !cell->CanItemFallFromThisCell()) continue;
        Cell* target = cell->FirstExistingBottomCell();
        // Each cell is visited once per pass and its target lies below, so an item drops at most
        // one cell per update. With row 0 empty and rows 1 to 3 full, all three items move down in
        // one pass.
        if (!IsExistingCell(target) || target->HasItem() || !target->CanItemsFallInside()) continue;
        FallItemInCell(*cell, *target);
    }
}

void FallManager::Refill() {
    for (const engine::Handle<Cell>& handle : _fillingCells) {
        Cell* cell = handle.Get();
        if (cell == nullptr || cell->HasItem() || !cell->CanItemFallFromThisCell() ||
            !cell->CanItemsFallInside()) {
            continue;
        }
        Item* item = _refillSource ? _refillSource(*cell) : cell->CreateRefillItem();
        // The cell stays empty, so the next update asks again.
        if (item == nullptr || item->ReCycled()) continue;
        const float height = SpawnHeight(*cell);
        cell->SetCurrentItem(item);
        // Marks the item for SpawnHeight until FallAnimation::Land clears it.
        item->SetFilledNewly(true);
        const engine::Vec3 frozen = cell->GetFrozenPosition();
        // The fall starts from the object's current position, so the spawn height must be set
        // before the animation is appended.
        item->transform().SetPosition({frozen.x, height, frozen.z});
        item->AppendFallAnimation(*cell);
    }
}

// Keeps a column of new items from overlapping: if the one before is still falling in the spawn
// zone, the next starts one gap above it. With a gap of 1, a zone floor of 8 and the previous item
// at 8.5, the new one starts at 9.5; once that item is at 8 or lower, the normal fall point is
// used.
float FallManager::SpawnHeight(const Cell& cell) const {
    const Cell* below = cell.FirstExistingBottomCell();
    const Item* previous = below != nullptr && below->HasItem() ? below->CurrentItem() : nullptr;
    if (previous != nullptr && previous->IsFalling() && previous->FilledNewly()) {
        const FallAnimation* animation = previous->CurrentFallAnimation();
        const float y = previous->transform().Position().y;
        if (animation != nullptr && animation->IsFalling() && y > _fallPointY2) {
            return y + kStackedSpawnGap;
        }
    }
    return _fallPointY;
}

}  // namespace board
