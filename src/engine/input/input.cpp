/*
 * Turns queued pointer and key events into one touch and two key flags that hold for a frame.
 * Platform and script calls append to separate queues in a shared static state; apart from Reset,
 * the view changes in BeginFrame, which ages the last frame's touch and then plays either one
 * script step or a batch of platform events. BeginFrame has to run before the frame's queries, or
 * an ended touch and a pressed key would keep showing. Nothing here locks, so the calls belong on
 * one thread.
 */
#include "engine/input/input.h"

#include "engine/input/text_input.h"

#include <cassert>
#include <deque>
#include <optional>

namespace engine {
namespace {

enum class EventKind { Down, Move, Up, Cancel, Back, Developer, Idle };

struct PointerEvent {
    EventKind kind;
    Vec2 position;
};

struct State {
    std::optional<Touch> touch;
    bool backKeyDown = false;
    bool developerKeyDown = false;
    std::deque<PointerEvent> platform;  // coalesced per frame
    std::deque<PointerEvent> script;    // one step per frame
};

State& Current() {
    static State state;
    return state;
}

// An ended or canceled touch still shows for its frame, yet counts as up, so a lifted finger takes
// no further moves.
bool IsDown(const std::optional<Touch>& touch) {
    return touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
}

void Press(State& state, Vec2 position) {
    state.touch = Touch{0, TouchPhase::Began, position, {}};
}

// Needs a touch. Deltas add up over a frame's moves: from (10, 10) through (14, 10) to (20, 10)
// gives (10, 0).
void MoveTo(State& state, Vec2 position) {
    state.touch->deltaPosition += position - state.touch->position;
    state.touch->position = position;
    if (state.touch->phase != TouchPhase::Began) state.touch->phase = TouchPhase::Moved;
}

// Needs a touch. The last stretch of movement goes into the delta too, so the deltas over a whole
// touch add up to its end minus its start.
void Release(State& state, Vec2 position, TouchPhase phase) {
    state.touch->deltaPosition += position - state.touch->position;
    state.touch->position = position;
    state.touch->phase = phase;
}

// Applies one scripted step.
void PlayStep(State& state, const PointerEvent& step) {
    switch (step.kind) {
        case EventKind::Down:
            if (!IsDown(state.touch)) Press(state, step.position);
            break;
        case EventKind::Move:
            if (IsDown(state.touch)) MoveTo(state, step.position);
            break;
        case EventKind::Up:
            if (IsDown(state.touch)) Release(state, step.position, TouchPhase::Ended);
            break;
        case EventKind::Cancel:
            // A cancel carries no position, so the touch ends where it was last seen.
            if (IsDown(state.touch)) Release(state, state.touch->position, TouchPhase::Canceled);
            break;
        case EventKind::Back:
            state.backKeyDown = true;
            break;
        case EventKind::Developer:
            state.developerKeyDown = true;
            break;
        case EventKind::Idle:
            break;
    }
}

// Applies platform events until this frame's touch has its phase: moves merge into one, a press
// or an end closes the frame, and what follows waits for the next one.
void PlayPlatform(State& state) {
    while (!state.platform.empty()) {
        const PointerEvent event = state.platform.front();
        // Keys don't close the frame, and two presses of one key taken in the same frame show as
        // one.
        if (event.kind == EventKind::Back || event.kind == EventKind::Developer) {
            (event.kind == EventKind::Back ? state.backKeyDown : state.developerKeyDown) = true;
            state.platform.pop_front();
            continue;
        }
        if (!IsDown(state.touch)) {
            state.platform.pop_front();
            if (event.kind == EventKind::Down) {
                Press(state, event.position);
                // Leaves the rest queued: Down, Up, Down arriving together show as Began, Ended,
                // Began over three frames.
                return;
            }
            continue;  // moves and releases without a press (hover, a lost press) mean nothing
        }
        state.platform.pop_front();
        switch (event.kind) {
            case EventKind::Down:
                break;  // already down: a second button or finger
            case EventKind::Move:
                MoveTo(state, event.position);
                break;
            case EventKind::Up:
                Release(state, event.position, TouchPhase::Ended);
                return;
            case EventKind::Cancel:
                Release(state, state.touch->position, TouchPhase::Canceled);
                return;
            // Keys were handled above, and Idle enters only the script queue.
            case EventKind::Back:
            case EventKind::Developer:
            case EventKind::Idle:
                break;
        }
    }
}

}  // namespace

int Input::TouchCount() {
    return Current().touch ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const State& state = Current();
    assert(index == 0 && state.touch);
    // With asserts compiled out, a wrong index still gets a default touch, and an empty optional
    // is not read.
    if (index != 0 || !state.touch) return {};
    return *state.touch;
}

bool Input::BackKeyDown() {
    return Current().backKeyDown;
}

bool Input::DeveloperKeyDown() {
    return Current().developerKeyDown;
}

void Input::BeginFrame() {
    TextInput::BeginFrame();
    State& state = Current();
    state.backKeyDown = false;
    state.developerKeyDown = false;
    // Aged before new events play: an end from last frame goes away, so a press can begin in this
    // very frame, and a held touch is Stationary with no delta unless a move follows.
    if (state.touch) {
        if (!IsDown(state.touch)) {
            state.touch.reset();
        } else {
            state.touch->phase = TouchPhase::Stationary;
            state.touch->deltaPosition = {};
        }
    }
    // A script step takes the whole frame; platform events stay queued until the script runs out.
    if (!state.script.empty()) {
        PlayStep(state, state.script.front());
        state.script.pop_front();
        return;
    }
    PlayPlatform(state);
}

void Input::Reset() {
    Current() = State();
    TextInput::Reset();
}

void Input::PointerDown(Vec2 screen) {
    Current().platform.push_back({EventKind::Down, screen});
}
void Input::PointerMove(Vec2 screen) {
    Current().platform.push_back({EventKind::Move, screen});
}
void Input::PointerUp(Vec2 screen) {
    Current().platform.push_back({EventKind::Up, screen});
}
void Input::PointerCancel() {
    Current().platform.push_back({EventKind::Cancel, {}});
}
void Input::BackKey() {
    Current().platform.push_back({EventKind::Back, {}});
}
void Input::DeveloperKey() {
    Current().platform.push_back({EventKind::Developer, {}});
}

void Input::ScriptPress(Vec2 screen) {
    Current().script.push_back({EventKind::Down, screen});
}
void Input::ScriptMove(Vec2 screen) {
    Current().script.push_back({EventKind::Move, screen});
}
void Input::ScriptRelease(Vec2 screen) {
    Current().script.push_back({EventKind::Up, screen});
}
void Input::ScriptTap(Vec2 screen) {
    ScriptPress(screen);
    ScriptRelease(screen);
}
void Input::ScriptBackKey() {
    Current().script.push_back({EventKind::Back, {}});
}
void Input::ScriptDeveloperKey() {
    Current().script.push_back({EventKind::Developer, {}});
}
// Zero or a negative count queues nothing.
void Input::ScriptIdle(int frames) {
    for (int i = 0; i < frames; ++i)
        Current().script.push_back({EventKind::Idle, {}});
}
bool Input::HasScript() {
    return !Current().script.empty();
}
// An ended touch counts as input until the next BeginFrame drops it. Typed text is not looked at.
bool Input::IsIdle() {
    const State& state = Current();
    return !state.touch && !state.backKeyDown && !state.developerKeyDown &&
           state.platform.empty() && state.script.empty();
}

}  // namespace engine
