#include "shell/tasks/task_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"

#include <utility>

namespace shell {
namespace {
constexpr const char* kSceneHostName = "TaskManager";
constexpr const char* kLastingHostName = "ZombieTaskManager";
}  // namespace

engine::Handle<TaskManager> TaskManager::_singleton;
engine::Handle<TaskManager> TaskManager::_singletonZombie;

void TaskManager::Prepare() {
    if (!_singleton) {
        _singleton = engine::CreateGameObject(kSceneHostName).AddComponent<TaskManager>();
    }
    if (!_singletonZombie) {
        engine::GameObject& host = engine::CreateGameObject(kLastingHostName);
        engine::DontDestroyOnLoad(host);
        _singletonZombie = host.AddComponent<TaskManager>();
    }
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(engine::Routine routine) {
    Prepare();
    return std::make_shared<TaskState>(std::move(routine), false);
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateZombieTask(engine::Routine routine) {
    Prepare();
    return std::make_shared<TaskState>(std::move(routine), true);
}

engine::Routine TaskManager::CallWrapper(std::shared_ptr<TaskState> state) {
    // No wait before the first step: callers rely on it running inside Start.
    engine::Routine routine = std::move(state->_routine);
    bool failed = false;
    while (state->_running) {
        if (state->_paused) {
            co_await engine::NextFrame{};
            continue;
        }
        const bool more = routine.Resume();
        if (routine.Failed()) {
            // Resume logged the error. Ending the run keeps pollers of Running from waiting
            // forever.
            failed = true;
            state->_running = false;
            break;
        }
        if (!more) {
            state->_running = false;
            break;
        }
        // Yield exactly what the routine asked for: we resume when its wait is over.
        co_await engine::WaitForStepOf{&routine};
    }
    state->_finished.Raise(!failed && state->_stopped);
}

TaskManager::TaskState::TaskState(engine::Routine routine, bool shouldRunEvenSceneDeleted)
    : _routine(std::move(routine)), _shouldRunEvenSceneDeleted(shouldRunEvenSceneDeleted) {}

void TaskManager::TaskState::Start() {
    if (_handedToHost) {
        engine::LogWarning("task already started; Start ignored");
        return;
    }
    std::shared_ptr<TaskState> self = weak_from_this().lock();
    if (!self) {
        engine::LogError("task state not held by a shared_ptr; use TaskManager::CreateTask");
        return;
    }
    // A scene load may have taken the scene host since the state was made.
    TaskManager::Prepare();
    TaskManager* host = _shouldRunEvenSceneDeleted ? TaskManager::_singletonZombie.Get()
                                                   : TaskManager::_singleton.Get();
    _handedToHost = true;
    _running = true;
    host->StartRoutine(TaskManager::CallWrapper(std::move(self)));
}

void TaskManager::TaskState::Stop() {
    _stopped = true;
    _running = false;
}

}  // namespace shell
