#pragma once
#include <functional>
#include <string>
#include <utility>

namespace shell {

// Runs a job "in the background" and hands its result back on the main thread. The game starts
// no thread of its own, so the job itself runs on the main thread too, one frame later, inside a
// hand-back object ("ThreadAdapter-N", kept across scene loads) that then calls the handler and
// removes itself. Callers keep the asynchronous shape: the handler never runs inside the call.
struct NativeThreadHelper final {
    template <class Result>
    static void DoJobAsync(std::function<Result()> work,
                           std::function<void(Result)> resultHandler = {}) {
        RunLater([work = std::move(work), resultHandler = std::move(resultHandler)] {
            Result result = work();
            if (resultHandler) resultHandler(std::move(result));
        });
    }
    // Adapters made so far; the next one's name ends with this number.
    [[nodiscard]] static int AdapterCount();
    // Names begin from 0 again (tests).
    static void ResetCount();

private:
    static void RunLater(std::function<void()> job);
};

}  // namespace shell
