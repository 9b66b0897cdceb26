#pragma once
#include "engine/routines/routine.h"
#include "shell/tasks/task_manager.h"
#include "shell/util/event_list.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace shell {

// Which host runs a task: Scene dies with the current scene, App survives scene loads.
enum class LifeTime : std::int32_t { Scene = 0, App = 1 };

// A routine run on a TaskManager host that can be paused, stopped and watched for its end. The
// routine's first step runs inside Start (inside the constructor for the auto-started forms), so
// a routine may end before the constructor returns: subscribe with autoStart false and then call
// Start, or pass the handler to the constructor. A Task may die before its routine: the routine
// runs on, unheard.
class Task final {
public:
    using FinishedHandler = std::function<void(bool manual, Task& task)>;

    explicit Task(engine::Routine routine);
    Task(engine::Routine routine, bool autoStart, LifeTime lifeTime);
    Task(engine::Routine routine, bool autoStart, std::string name, LifeTime lifeTime);
    // Subscribes onFinished, then starts: a routine that ends in its first step is still heard.
    Task(engine::Routine routine, FinishedHandler onFinished, LifeTime lifeTime = LifeTime::Scene);
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    [[nodiscard]] bool Running() const { return _task->Running(); }
    [[nodiscard]] bool Paused() const { return _task->Paused(); }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] TaskManager::TaskState& State() const { return *_task; }

    void Start() { _task->Start(); }
    void Stop() { _task->Stop(); }
    void Pause() { _task->Pause(); }
    void Unpause() { _task->Unpause(); }

    int AddFinished(FinishedHandler handler) { return _finished.Add(std::move(handler)); }
    void RemoveFinished(int id) { _finished.Remove(id); }

private:
    void TaskFinished(bool manual);

    std::shared_ptr<TaskManager::TaskState> _task;
    int _stateSubscription = 0;
    std::string _name;
    EventList<bool, Task&> _finished;
};

}  // namespace shell
