#pragma once
#include "engine/core/object.h"

namespace engine {

// The static Instance of a component that stands alone in its scene (or, kept across loads, in
// the run): set when it is created, cleared when it is destroyed. Derive T from
// LiveInstance<T> beside Component and call one of the setters from Awake and LeaveInstance
// from OnDestroy. The slot is a weak handle, so Instance() reads as none once the component is
// gone, whatever order a teardown takes.
template <class T>
class LiveInstance {
public:
    // The live one, or none.
    [[nodiscard]] static T* Instance() { return _instance.Get(); }
    // Forgets the live one without destroying it: before a scene load, and between tests.
    static void ResetSelf() { _instance.Reset(); }

protected:
    LiveInstance() = default;
    ~LiveInstance() = default;
    LiveInstance(const LiveInstance&) = default;
    LiveInstance& operator=(const LiveInstance&) = default;

    // The newest one takes over.
    void BecomeInstance() { _instance = Self(); }
    // The first one stays: false, and nothing changes, while another one is live.
    [[nodiscard]] bool ClaimInstance() {
        if (const T* live = Instance(); live != nullptr && live != &Self()) return false;
        BecomeInstance();
        return true;
    }
    // Clears the slot only if it still holds this one.
    void LeaveInstance() {
        if (Instance() == &Self()) _instance.Reset();
    }

private:
    T& Self() { return static_cast<T&>(*this); }

    static inline Handle<T> _instance;
};

}  // namespace engine
