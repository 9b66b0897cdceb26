/*
 * Runs one fall as a small state machine that Update advances once per frame. AppendFallTo feeds
 * waypoints and registers the fall, FallStep moves the object, and Land reports the result and
 * closes the fall through CleanMe. The component is reused, so _active tells whether the state
 * belongs to a running fall or is left over from the last one.
 */
#include "board/core/fall_animation.h"

#include "board/core/cell.h"
#include "board/core/fall_listener.h"
#include "board/core/fall_manager.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/shadows.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace board {

void FallAnimation::AppendFallTo(Cell& target, FallListener* listener) {
    if (!_active) {
        _active = true;
        _routes.clear();
        _fallMessageSend = false;
        _maxReached = false;
        _currentSpeed = kStartSpeed;
        _state = FallState::NotStarted;
    }
    _routes.push_back(target.GetFrozenPosition());
    // Once the fall has left NotStarted, the new waypoint is enough: its item, listener and place
    // in the fall count are already set.
    if (_state != FallState::NotStarted) return;
    if (!_fallMessageSend) {
        _fallMessageSend = true;
        FallManager::AddOneFall();
    }
    // Set before the first step, so that a Cancel in this state already has a place to land.
    _currentTarget = _routes.front();
    if (Item* item = gameObject().GetComponent<Item>()) {
        _item = *item;
        HookItemRemoval(*item);
    }
    _fallListener = listener;
}

void FallAnimation::HookItemRemoval(Item& item) {
    // One registration per item: a new fall replaces the last one (the removal event forgets
    // its handlers when it fires, so the old id may already be gone).
    if (_cleanUpId) item.UnsubscribeCleanUpResources(*_cleanUpId);
    // The handler holds a handle, not a raw this, so it does nothing if the animation is destroyed
    // before the item's event fires.
    const engine::Handle<FallAnimation> self(*this);
    _cleanUpId = item.SubscribeCleanUpResources([self] {
        if (FallAnimation* animation = self.Get()) {
            animation->_cleanUpId.reset();
            animation->CleanMe();
        }
    });
}

void FallAnimation::Cancel() {
    if (!_active || _state == FallState::Destroyed) return;
    _state = FallState::Completed;
    Step();
}

bool FallAnimation::IsFalling() const {
    return _active && _state != FallState::Completed && _state != FallState::Destroyed;
}

// _fallMessageSend pairs the one AddOneFall with one RemoveOneFall, so a removal after landing
// does not lower the count again.
void FallAnimation::CleanMe() {
    if (!_active) return;
    _active = false;
    if (_fallMessageSend) {
        _fallMessageSend = false;
        FallManager::RemoveOneFall();
    }
}

void FallAnimation::Update() {
    if (_active) Step();
}

void FallAnimation::Step() {
    switch (_state) {
        // The first update only leaves this state, the second takes the waypoint and tells the
        // listener, and the third is the first to move the item.
        case FallState::NotStarted:
            if (!_routes.empty()) _state = FallState::StartFalling;
            break;
        case FallState::StartFalling:
            if (!_routes.empty()) {
                _currentTarget = _routes.front();
                _routes.pop_front();
            }
            _state = FallState::Falling;
            if (FallListener* listener = _fallListener.Get()) listener->StartFall();
            break;
        case FallState::Falling:
            FallStep();
            break;
        case FallState::Completed:
            Land();
            break;
        case FallState::Destroyed:
            break;
    }
}

void FallAnimation::FallStep() {
    const float dt = engine::Time::DeltaTime();
    // The current target is already out of the queue, so 0 here means that it is the last one.
    const std::size_t waypointsLeft = _routes.size();
    // The acceleration term is added every frame, also once the speed is capped.
    const float displacement = _currentSpeed * dt + Acceleration * dt * dt;
    // The step uses the speed from before this increase. From 6 with a dt of 0.02, the item moves
    // 6 * 0.02 + 40 * 0.0004 = 0.136 and the speed becomes 6.8.
    if (_currentSpeed < MaxCrashSpeed && !_maxReached) {
        _currentSpeed += Acceleration * dt;
        if (_currentSpeed > MaxCrashSpeed) {
            _currentSpeed = MaxCrashSpeed;
            _maxReached = true;
        }
    }
    engine::Transform& own = transform();
    const engine::Vec3 position = own.Position();
    const float y = position.y - displacement;
    if (y < _currentTarget.y) {
        if (waypointsLeft == 0) {
            if (Item* item = _item.Get()) item->SetIsFalling(false);
            _state = FallState::Completed;
            own.SetPosition({_currentTarget.x, _currentTarget.y, position.z});
            Land();
            return;
        }
        // Passes the cell centre without slowing down.
        _currentTarget = _routes.front();
        _routes.pop_front();
    }
    own.SetPosition({position.x, y, position.z});
}

void FallAnimation::Land() {
    transform().SetPosition(_currentTarget);
    Item* item = _item.Get();
    if (item != nullptr) {
        // Both flags are cleared before the callbacks below, so these see an item at rest.
        item->SetIsFalling(false);
        item->SetFilledNewly(false);
    }
    // The listener needs the landing speed, so this comes before the reset to 0.
    if (FallListener* listener = _fallListener.Get()) listener->EndFall(_currentSpeed);
    if (item != nullptr) {
        item->OnFallEnded();
        if (const Cell* cell = item->CurrentCell()) {
            const Cell* below = cell->JustBelowCell();
            Item* belowItem = below != nullptr && below->HasItem() ? below->CurrentItem() : nullptr;
            if (belowItem != nullptr) belowItem->ReactToUpperFall();
            UpdateShadow(*item, *cell);
        }
    }
    _currentSpeed = 0.0f;
    _state = FallState::Destroyed;
    // The fall is still counted while the callbacks run; only now can the manager's count drop to
    // 0.
    CleanMe();
}

}  // namespace board
