#pragma once
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Component;

// Owns and resumes the routines of one engine's components, once a frame in the Routines phase
// (after Update). A routine's frame, locals included, is destroyed when it ends or is stopped,
// and at the latest when its component is torn down, while that component still exists. A
// routine stopped during its own step is destroyed as soon as that step returns.
class RoutineRunner final : public Service {
public:
    explicit RoutineRunner(Engine& engine);
    ~RoutineRunner() override;

    // The current engine's runner (made on first use); Find gives none without one.
    [[nodiscard]] static RoutineRunner& Current();
    [[nodiscard]] static RoutineRunner* Find();

    // Runs the first step now; 0 when the owner's object is inactive (nothing runs).
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    [[nodiscard]] int RunningRoutineCount(const Component& owner) const;
    // The earliest time a running routine needs a frame (now for one that checks every frame);
    // none when no routine waits on time.
    [[nodiscard]] std::optional<double> NextWake() const override;

private:
    struct Entry {
        RoutineId id;
        Handle<Component> owner;
        const Component* ownerAddress;  // matched on stop, also while the owner is dying
        Routine routine;
        bool stopped = false;
        int steps = 0;  // steps of it on the call stack now
    };

    void Tick();
    // Runs one step (the first one, or a frame's) and destroys the frame if it is over.
    void Advance(Entry& entry, bool first);
    void Stop(Entry& entry);
    // Drops the records of stopped routines, unless a loop over them is running.
    void Sweep();

    Engine& _engine;
    int _systemId = 0;
    std::vector<std::unique_ptr<Entry>> _entries;  // start order; records stay put when it grows
    RoutineId _nextId = 1;
    int _busy = 0;  // loops over _entries and routine steps in progress
};

}  // namespace engine
