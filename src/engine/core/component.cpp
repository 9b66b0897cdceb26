/*
 * Runs a component's enable and disable hooks behind the error boundary and passes its routines to
 * the RoutineRunner service of its object's engine. SetEnabled first updates the engine's cached
 * bits, then calls WakeAndEnable or NotifyDisable, which use _awoken and _enableNotified to run
 * Awake once and keep OnEnable and OnDisable paired. A hook that throws ends in HookFailed, which
 * comes back through SetEnabled.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/routine_runner.h"
#include "engine/util/log.h"

#include <exception>
#include <string>

namespace engine {

Component::~Component() {
    if (_gameObject != nullptr) {
        // The engine stops them before it frees a component; this catches any other way out.
        if (auto* routines = _gameObject->_engine.FindService<RoutineRunner>()) {
            routines->StopRoutines(*this);
        }
        _gameObject->_engine.UnregisterComponent(*this);
    }
}

Transform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject != nullptr) _gameObject->_engine.SyncComponentBits(*this);
    // On an inactive object only the flag changes; the hooks wait until it is active.
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        WakeAndEnable();
    } else {
        NotifyDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject != nullptr && _gameObject->ActiveInHierarchy();
}

bool Component::IsDestroyRequested() const {
    return _destroyRequested || (_gameObject != nullptr && _gameObject->IsDestroyRequested());
}

void Component::WakeAndEnable() {
    if (!_gameObject->ActiveInHierarchy()) return;
    if (!_awoken) {
        // Marked before the call, so an Awake that throws or toggles this component is not run a
        // second time.
        _awoken = true;
        Guard("Awake", [this] { Awake(); });
    }
    // Awake may have disabled this or deactivated the object; then OnEnable waits.
    if (_enabled && !_enableNotified && _gameObject->ActiveInHierarchy()) {
        _enableNotified = true;
        Guard("OnEnable", [this] { OnEnable(); });
    }
}

void Component::NotifyDisable() {
    if (!_enableNotified) return;
    // Cleared first, so an OnDisable that throws does not run again when HookFailed disables the
    // component.
    _enableNotified = false;
    Guard("OnDisable", [this] { OnDisable(); });
}

void Component::HookFailed(const char* hook) {
    std::string what = "an unknown error";
    try {
        // Rethrows the exception being handled to find its type, which is why this may only be
        // called from a catch block.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    LogError("\"", _gameObject != nullptr ? _gameObject->Name() : std::string(), "\": ", hook,
             " failed: ", what, "; component disabled");
    // If OnEnable threw, _enableNotified is already set, so OnDisable still runs here.
    SetEnabled(false);
}

RoutineId Component::StartRoutine(Routine routine) {
    return _gameObject->_engine.GetService<RoutineRunner>().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    // Stopping only looks the service up: where there is no runner, there is nothing to stop.
    if (auto* routines = _gameObject->_engine.FindService<RoutineRunner>())
        routines->StopRoutine(id);
}

void Component::StopAllRoutines() {
    if (auto* routines = _gameObject->_engine.FindService<RoutineRunner>()) {
        routines->StopRoutines(*this);
    }
}

}  // namespace engine
