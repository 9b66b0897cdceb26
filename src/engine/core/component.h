#pragma once
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a game object. The engine calls the hooks in this order: Awake (when the
// object is first active), OnEnable, Start (before the first Update), then Update and LateUpdate
// every frame while the object is active and the component enabled; OnDisable and OnDestroy (the
// latter only after an Awake) at the end. Routines started here stop when the component is
// destroyed or its object deactivated. A hook that throws is logged with the object's name and
// the component is disabled; the frame goes on.
//
// Once a destroy is requested (Destroy of the component, its object or an ancestor) it is as
// good as gone for the rest of the frame: no Start, Update, LateUpdate or routine step, not
// drawn, not hit by point queries, not found by Find; handles still reach it until the frame's
// end, when it gets OnDisable and OnDestroy and is freed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject& gameObject() const { return *_gameObject; }
    [[nodiscard]] Transform& transform() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;
    // This component, its object or an ancestor is to be destroyed at the end of the frame.
    [[nodiscard]] bool IsDestroyRequested() const;

    // Runs the routine's first step now, then resumes it every frame until it ends.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Called only for classes that declare one (AddComponent looks at the type), so idle
    // components cost the frame loop nothing.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    // Runs a hook behind the error boundary.
    template <class Hook>
    void Guard(const char* hook, Hook&& call) {
        try {
            std::forward<Hook>(call)();
        } catch (...) {
            HookFailed(hook);
        }
    }
    // Inside a catch block: logs the error and disables this component.
    void HookFailed(const char* hook);
    // Awake (once) and OnEnable, as far as the object stays active and this enabled.
    void WakeAndEnable();
    void NotifyDisable();

    GameObject* _gameObject = nullptr;  // set by AddComponent; the object owns this component
    std::size_t _registryIndex = 0;     // where the engine lists it; valid while registered
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;  // OnEnable ran without a matching OnDisable
    bool _destroyRequested = false;
    bool _updateUnused = false;  // its class declares no Update: nothing to run every frame
    bool _lateUpdateUnused = false;
};

}  // namespace engine
