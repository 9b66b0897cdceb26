/*
 * Drives coroutines that suspend on a wait stored in their promise. A co_await records the wait
 * through await_transform; each tick asks WaitOver, and once that holds, Step clears the wait and
 * resumes the body until it suspends again or ends. A nested routine lives in its parent's promise
 * and is ticked through the parent, so errors travel up one await at a time.
 */
#include "engine/routines/routine.h"

#include "engine/time/time.h"
#include "engine/util/log.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // Destroying a suspended frame also destroys its promise, and with it a nested routine still
    // held there.
    if (_handle) _handle.destroy();
}

bool Routine::Done() const {
    return !_handle || _handle.done();
}

bool Routine::Failed() const {
    return _handle && _handle.promise().error != nullptr;
}

bool Routine::Resume() {
    return Step(true);
}

bool Routine::Step(bool report) {
    if (Done()) return false;
    auto& promise = _handle.promise();
    // Cleared before resuming, because the body records its next wait during resume().
    // predicateError stays, as await_resume has yet to rethrow it.
    promise.wait = promise_type::Wait::None;
    promise.predicate = nullptr;
    promise.stepOf = nullptr;
    _handle.resume();
    if (promise.error && report) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            LogError("routine failed: ", e.what());
        } catch (...) {
            LogError("routine failed with an unknown error");
        }
    }
    return !_handle.done();
}

bool Routine::WaitOver() {
    if (Done()) return true;
    auto& p = _handle.promise();
    using Wait = promise_type::Wait;
    // Strictly later, so even a wait of 0 seconds lasts until another frame.
    const bool laterFrame = Time::FrameCount() > p.issuedFrame;
    // A throwing predicate ends the wait; the routine rethrows the error when it resumes.
    auto holds = [&p]() -> bool {
        try {
            return !p.predicate || p.predicate();
        } catch (...) {
            p.predicateError = std::current_exception();
            // True for Until and false for While, which WaitOver negates: both ways the wait ends.
            return p.wait == Wait::Until;
        }
    };
    switch (p.wait) {
        case Wait::None:
            return true;
        case Wait::NextFrame:
            return laterFrame;
        case Wait::Seconds:
            return laterFrame && Time::Now() >= p.resumeAt;
        case Wait::Realtime:
            return laterFrame && Time::UnscaledNow() >= p.resumeAt;
        case Wait::Until:
            return laterFrame && holds();
        case Wait::While:
            // holds() gives true for an empty predicate, which here would mean waiting forever,
            // hence the separate test.
            return laterFrame && (!p.predicate || !holds());
        case Wait::Nested:
            // Ticks the nested routine; when that ends it, the parent resumes in the same tick.
            return p.nested.TickStep(false);
        case Wait::StepOf:
            return p.stepOf == nullptr || p.stepOf->WaitOver();
    }
    return true;
}

bool Routine::Tick() {
    return TickStep(true);
}

bool Routine::TickStep(bool report) {
    if (Done()) return true;
    if (WaitOver()) Step(report);
    return Done();
}

std::optional<double> Routine::WakeTime() const {
    if (Done()) return std::nullopt;
    const auto& p = _handle.promise();
    using Wait = promise_type::Wait;
    const double now = Time::UnscaledNow();
    switch (p.wait) {
        case Wait::Seconds: {
            // While scaled time stands still, no deadline on it can be reached.
            if (Time::TimeScale() <= 0) return std::nullopt;
            // Converts the scaled time left to unscaled: 3 seconds left at time scale 0.5 give now
            // + 6. An overdue wait gives now.
            return std::max(now, now + (p.resumeAt - Time::Now()) / Time::TimeScale());
        }
        case Wait::Realtime:
            return std::max(now, p.resumeAt);
        case Wait::Nested:
            return p.nested.WakeTime();
        case Wait::StepOf:
            return p.stepOf != nullptr ? p.stepOf->WakeTime() : now;
        case Wait::None:
        case Wait::NextFrame:
        case Wait::Until:
        case Wait::While:
            return now;
    }
    return now;
}

namespace detail {

void RoutinePromise::Issue(Wait kind) {
    wait = kind;
    issuedFrame = Time::CurrentOrLastFrame();
}

std::suspend_always RoutinePromise::await_transform(NextFrame) {
    Issue(Wait::NextFrame);
    return {};
}

std::suspend_always RoutinePromise::await_transform(WaitSeconds w) {
    Issue(Wait::Seconds);
    resumeAt = Time::Now() + w.seconds;
    return {};
}

std::suspend_always RoutinePromise::await_transform(WaitSecondsRealtime w) {
    Issue(Wait::Realtime);
    resumeAt = Time::UnscaledNow() + w.seconds;
    return {};
}

void RoutinePromise::PredicateAwaiter::await_resume() const {
    // The exchange empties the stored error, so a later predicate wait doesn't throw it again.
    if (promise->predicateError) std::rethrow_exception(std::exchange(promise->predicateError, {}));
}

std::suspend_always RoutinePromise::await_transform(WaitForStepOf w) {
    Issue(Wait::StepOf);
    stepOf = w.routine;
    return {};
}

RoutinePromise::NestedAwaiter RoutinePromise::await_transform(Routine routine) {
    // The first step runs before the parent suspends. If the routine ends there, or is absent, the
    // parent carries on without waiting a frame; an error stays in the nested promise for
    // await_resume.
    const bool more = routine.Step(false);
    nested = std::move(routine);
    if (!more) return {this, true};
    Issue(Wait::Nested);
    return {this, false};
}

void RoutinePromise::NestedAwaiter::await_resume() const {
    // The finished frame goes now, not when the parent next waits on another routine.
    const Routine finished = std::move(promise->nested);
    // The exception_ptr keeps the error alive while unwinding destroys `finished`. Uncaught, it
    // lands in the parent's own `error`, ready for the next routine up.
    if (finished.Failed()) std::rethrow_exception(finished._handle.promise().error);
}

}  // namespace detail
}  // namespace engine
