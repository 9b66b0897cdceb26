#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a game object. The engine calls the hooks in this order: Awake (when the
// object is first active), OnEnable, Start (before the first Update), then Update and LateUpdate
// every frame while the object is active and the component enabled; OnDisable and OnDestroy at
// the end. Routines started here stop when the component is destroyed or its object deactivated.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject& gameObject() const { return *_gameObject; }
    [[nodiscard]] Transform& transform() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Runs the routine's first step now, then resumes it every frame until it ends.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base Update and LateUpdate only note that they were not overridden, so the frame loop
    // stops calling them; an override never calls them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* _gameObject = nullptr;  // set by AddComponent; the object owns this component
    std::size_t _registryIndex = 0;     // where the engine lists it; valid while registered
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;  // OnEnable ran without a matching OnDisable
    bool _destroyRequested = false;
    bool _updateUnused = false;  // set by the base Update: nothing to run every frame
    bool _lateUpdateUnused = false;
};

}  // namespace engine
