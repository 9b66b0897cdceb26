#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "shell/util/event_list.h"

#include <memory>

namespace shell {

// Host of the routines that Tasks run. Two hosts exist, both made on first use: "TaskManager",
// which dies with the scene that was active when it was made (its routines die silently with it),
// and "ZombieTaskManager", which survives scene loads.
class TaskManager final : public engine::Component {
public:
    class TaskState;

    // Makes whichever host is missing (never made, or gone with its scene or its engine).
    static void Prepare();
    [[nodiscard]] static std::shared_ptr<TaskState> CreateTask(engine::Routine routine);
    [[nodiscard]] static std::shared_ptr<TaskState> CreateZombieTask(engine::Routine routine);

private:
    static engine::Routine CallWrapper(std::shared_ptr<TaskState> state);

    // Weak: a host destroyed with its scene (or a test's engine) reads as missing.
    static engine::Handle<TaskManager> _singleton;
    static engine::Handle<TaskManager> _singletonZombie;
};

// One run of a routine: its flags and its Finished event. Shared by the Task that controls it and
// the wrapper routine that steps it on a host; either may end first, so both own it.
class TaskManager::TaskState final : public std::enable_shared_from_this<TaskState> {
public:
    // Raised once when the run ends: manual is true after Stop, false after a natural end or
    // an error in the routine. Never raised when the host dies first.
    using FinishedHandler = EventList<bool>::Handler;

    // Keep states in a std::shared_ptr (CreateTask does): Start hands a share to the host.
    TaskState(engine::Routine routine, bool shouldRunEvenSceneDeleted);

    [[nodiscard]] bool Running() const { return _running; }
    [[nodiscard]] bool Paused() const { return _paused; }

    // Runs the routine's first step now, then once its waits are over. A second Start is ignored.
    void Start();
    // Both act at the wrapper's next resumption: a wait already yielded runs to its end first.
    void Stop();
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }

    int AddFinished(FinishedHandler handler) { return _finished.Add(std::move(handler)); }
    void RemoveFinished(int id) { _finished.Remove(id); }

private:
    friend class TaskManager;

    engine::Routine _routine;  // taken by the wrapper on its first step
    bool _shouldRunEvenSceneDeleted;
    bool _stopped = false;
    bool _running = false;
    bool _paused = false;
    bool _handedToHost = false;
    EventList<bool> _finished;
};

}  // namespace shell
