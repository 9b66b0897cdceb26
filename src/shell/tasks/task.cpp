/*
 * Ties a routine's run to an owner: the constructors pick the host and relay the state's end to
 * the Task's own handlers through TaskFinished, and the destructor cuts that relay.
 */
#include "shell/tasks/task.h"

#include <utility>

namespace shell {

Task::Task(engine::Routine routine) : Task(std::move(routine), true, LifeTime::Scene) {}

Task::Task(engine::Routine routine, bool autoStart, LifeTime lifeTime)
    : _task(lifeTime == LifeTime::App ? TaskManager::CreateZombieTask(std::move(routine))
                                      : TaskManager::CreateTask(std::move(routine))) {
    // Subscribed before Start, so an end in the routine's first step still reaches TaskFinished.
    _stateSubscription = _task->AddFinished([this](bool manual) { TaskFinished(manual); });
    if (autoStart) Start();
}

Task::Task(engine::Routine routine, bool autoStart, std::string name, LifeTime lifeTime)
    : Task(std::move(routine), false, lifeTime) {
    // The delegated constructor gets autoStart false, so the name is set before the first step
    // runs.
    _name = std::move(name);
    if (autoStart) Start();
}

Task::Task(engine::Routine routine, FinishedHandler onFinished, LifeTime lifeTime)
    : Task(std::move(routine), false, lifeTime) {
    AddFinished(std::move(onFinished));
    Start();
}

Task::~Task() {
    // The state may outlive us on its host; it must not call back into a dead Task.
    _task->RemoveFinished(_stateSubscription);
}

void Task::TaskFinished(bool manual) {
    _finished.Raise(manual, *this);
}

}  // namespace shell
