/*
 * Ties a component to the engine of its game object: routines and changes of state are passed on
 * to it, and SetEnabled runs the enable hooks when the flag flips on an active object. The routine
 * calls and transform() need an attached object.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

Component::~Component() {
    if (_gameObject != nullptr) {
        _gameObject->_engine.StopRoutines(*this);
        _gameObject->_engine.UnregisterComponent(*this);
    }
}

void Component::Update() {
    _updateUnused = true;
    if (_gameObject != nullptr) _gameObject->_engine.SyncComponentBits(*this);
}

void Component::LateUpdate() {
    _lateUpdateUnused = true;
    if (_gameObject != nullptr) _gameObject->_engine.SyncComponentBits(*this);
}

Transform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Comes before the return below, so the engine also learns of a change made while the object
    // is inactive.
    if (_gameObject != nullptr) _gameObject->_engine.SyncComponentBits(*this);
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy()) return;
    if (enabled && !_enableNotified) {
        if (!_awoken) {
            _awoken = true;
            Awake();
        }
        // Set before the hook runs, so a SetEnabled call inside OnEnable already sees it as
        // notified.
        _enableNotified = true;
        OnEnable();
    } else if (!enabled && _enableNotified) {
        _enableNotified = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject != nullptr && _gameObject->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    return _gameObject->_engine.StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    _gameObject->_engine.StopRoutine(id);
}

void Component::StopAllRoutines() {
    _gameObject->_engine.StopRoutines(*this);
}

}  // namespace engine
