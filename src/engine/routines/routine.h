#pragma once
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// Wait instructions a routine can co_await. Every wait lasts at least until the next frame.
struct NextFrame {};
struct WaitSeconds {
    float seconds;  // scaled time
};
struct WaitSecondsRealtime {
    float seconds;  // unscaled time: runs on while the game is paused
};
// GCC 12 destroys a temporary of a co_await expression twice. A wait's predicate is such a
// temporary, so it must be trivially destructible: capture references, handles and plain values,
// never an owning type (a string, a vector, a std::function); the check makes that a compile error.
template <class Predicate>
struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<Predicate>,
                  "a wait predicate may capture only references, handles and plain values");
    Predicate predicate;
};
template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

template <class Predicate>
struct WaitWhile {
    static_assert(std::is_trivially_destructible_v<Predicate>,
                  "a wait predicate may capture only references, handles and plain values");
    Predicate predicate;
};
template <class Predicate>
WaitWhile(Predicate) -> WaitWhile<Predicate>;

using RoutineId = std::uint64_t;

namespace detail {
struct RoutinePromise;
}

// A resumable routine (a C++20 coroutine returning Routine). Routines are started by a
// component (Component::StartRoutine), whose first step runs inside that call; the engine resumes
// them once a frame after Update. `co_await` another Routine runs it to its end (its first step at
// once); an error that ends it is thrown on in the awaiting routine, so the chain ends together
// and is logged once, at the top. `co_await` anything with IsActive() (a tween) waits while it is
// active. A wait predicate that throws fails its routine the same way.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;  // an absent routine: ends at once
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool IsAbsent() const { return !_handle; }
    [[nodiscard]] bool Done() const;
    // The routine ended by throwing; the error was logged.
    [[nodiscard]] bool Failed() const;

    // Runs one step now, whatever it was waiting for. Returns true while more steps remain. An
    // error that ends the routine is logged here.
    bool Resume();
    // True when the pending wait is over; a nested routine it waits for is advanced on the way,
    // so call this once a frame.
    bool WaitOver();
    // Once a frame: resumes the routine if its wait is over. Returns true when it has ended.
    bool Tick();
    // When its wait can be over, on the Time::UnscaledNow() clock: a timed wait's deadline, now
    // for a wait that must be checked every frame (next frame, predicates, tweens), none when
    // only a change of time scale could end it or the routine has ended.
    [[nodiscard]] std::optional<double> WakeTime() const;

private:
    friend struct detail::RoutinePromise;

    // `report`: log an error that ends it; false for a nested routine, whose awaiting parent
    // rethrows the error.
    bool Step(bool report);
    bool TickStep(bool report);

    std::coroutine_handle<promise_type> _handle;
};

// Awaited by a routine that steps another one itself (the routine runner): suspends until the
// other routine's pending wait is over, without resuming it.
struct WaitForStepOf {
    Routine* routine;
};

template <class T>
concept ActivityAwaitable = requires(const T& t) {
    { t.IsActive() } -> std::convertible_to<bool>;
};

namespace detail {

struct RoutinePromise {
    enum class Wait { None, NextFrame, Seconds, Realtime, Until, While, Nested, StepOf };

    Wait wait = Wait::None;
    std::int64_t issuedFrame = 0;
    double resumeAt = 0.0;
    std::function<bool()> predicate;
    std::exception_ptr predicateError;  // thrown by `predicate`; rethrown inside the routine
    Routine nested;
    Routine* stepOf = nullptr;
    std::exception_ptr error;

    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(WaitSecondsRealtime wait);
    std::suspend_always await_transform(WaitForStepOf wait);

    // Rethrows, inside the routine, what its wait predicate threw.
    struct PredicateAwaiter {
        RoutinePromise* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };
    // The predicate becomes a member here, never a temporary of the co_await expression.
    template <class Predicate>
    PredicateAwaiter await_transform(WaitUntil<Predicate> wait) {
        Issue(Wait::Until);
        predicate = std::move(wait.predicate);
        return {this};
    }
    template <class Predicate>
    PredicateAwaiter await_transform(WaitWhile<Predicate> wait) {
        Issue(Wait::While);
        predicate = std::move(wait.predicate);
        return {this};
    }

    // Rethrows, inside the awaiting routine, the error that ended the nested one.
    struct NestedAwaiter {
        RoutinePromise* promise;
        bool finishedAtOnce;
        bool await_ready() const noexcept { return finishedAtOnce; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };
    NestedAwaiter await_transform(Routine routine);

    template <ActivityAwaitable T>
    PredicateAwaiter await_transform(T activity) {
        return await_transform(WaitWhile{[activity] { return activity.IsActive(); }});
    }

    void Issue(Wait kind);
};

}  // namespace detail
}  // namespace engine
