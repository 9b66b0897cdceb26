/*
 * Defers a job by giving it to a component on a throwaway object. RunLater creates the object and
 * moves the job in, Start launches the routine, and the routine waits a frame, runs the job and
 * destroys the object.
 */
#include "shell/tools/native_thread_helper.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/routines/routine.h"

#include <fmt/format.h>

namespace shell {
namespace {

int& Counter() {
    static int count = 0;
    return count;
}

// Holds one job until the next frame, runs it and removes its object.
class ThreadAdapter final : public engine::Component {
public:
    explicit ThreadAdapter(std::function<void()> job) : _job(std::move(job)) {}
    void Start() override { StartRoutine(Run()); }

private:
    engine::Routine Run() {
        // This wait keeps the job from running inside Start.
        co_await engine::NextFrame{};
        if (_job) _job();
        engine::Destroy(gameObject());
    }

    std::function<void()> _job;
};

}  // namespace

int NativeThreadHelper::AdapterCount() {
    return Counter();
}

void NativeThreadHelper::ResetCount() {
    Counter() = 0;
}

void NativeThreadHelper::RunLater(std::function<void()> job) {
    engine::GameObject& object =
        engine::CreateGameObject(fmt::format("ThreadAdapter-{}", Counter()++));
    // Without this a scene change during the wait could remove the object and lose its job.
    engine::DontDestroyOnLoad(object);
    object.AddComponent<ThreadAdapter>(std::move(job));
}

}  // namespace shell
