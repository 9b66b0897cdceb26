/*
 * Collects typed text and edit keys and shows them for one frame. BeginFrame first tells the
 * platform switch about a change in whether fields accept input, then clears the old view and
 * replays the pending platform events plus at most one scripted event. Events are flattened into
 * one string, a backspace count and an Enter flag, so where Enter fell among the text is not kept.
 */
#include "engine/input/text_input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <variant>

namespace engine {
namespace {

using Event = std::variant<std::string, TextInput::Key>;

struct State {
    std::string typed;
    int backspaces = 0;
    bool enter = false;
    std::deque<Event> pending;   // from the platform, all taken by the next frame
    std::deque<Event> scripted;  // one a frame
    int accepting = 0;           // fields accepting input
    bool platformOn = false;     // what the switch was last told
    std::function<void(bool)> platformSwitch;
};

State& Current() {
    static State state;
    return state;
}

void Apply(State& state, const Event& event) {
    if (const auto* text = std::get_if<std::string>(&event)) {
        state.typed += *text;
        return;
    }
    switch (std::get<TextInput::Key>(event)) {
        case TextInput::Key::Backspace:
            // A backspace right after typed text takes that text back first.
            if (!state.typed.empty()) {
                std::size_t end = state.typed.size();
                // Steps back over UTF-8 continuation bytes, then drops the lead byte: "aé" is 3
                // bytes, end goes from 3 to 2, and 1 byte stays.
                while (end > 0 &&
                       (static_cast<unsigned char>(state.typed[end - 1]) & 0xC0u) == 0x80u)
                    --end;
                state.typed.resize(end > 0 ? end - 1 : 0);
            } else {
                // Counted while nothing is typed, so it applies to text the field held before this
                // frame.
                ++state.backspaces;
            }
            return;
        case TextInput::Key::Enter:
            state.enter = true;
            return;
    }
}

}  // namespace

const std::string& TextInput::Typed() {
    return Current().typed;
}

int TextInput::Backspaces() {
    return Current().backspaces;
}

bool TextInput::EnterPressed() {
    return Current().enter;
}

void TextInput::BeginFrame() {
    State& state = Current();
    // Told once a frame, so a field handing over to another leaves the keyboard up.
    if ((state.accepting > 0) != state.platformOn) {
        state.platformOn = state.accepting > 0;
        if (state.platformSwitch) state.platformSwitch(state.platformOn);
    }
    state.typed.clear();
    state.backspaces = 0;
    state.enter = false;
    // The queue is emptied as it is taken, so no event plays twice.
    for (const Event& event : std::exchange(state.pending, {}))
        Apply(state, event);
    if (!state.scripted.empty()) {
        Apply(state, state.scripted.front());
        state.scripted.pop_front();
    }
}

void TextInput::Reset() {
    State& state = Current();
    state.typed.clear();
    state.backspaces = 0;
    state.enter = false;
    state.pending.clear();
    state.scripted.clear();
    // platformOn is kept, so a switch that was on hears "off" at the next BeginFrame unless a
    // field accepts again by then.
    state.accepting = 0;
}

void TextInput::Type(std::string_view utf8) {
    Current().pending.emplace_back(std::string(utf8));
}

void TextInput::Press(Key key) {
    Current().pending.emplace_back(key);
}

void TextInput::ScriptType(std::string_view utf8) {
    Current().scripted.emplace_back(std::string(utf8));
}

void TextInput::ScriptKey(Key key) {
    Current().scripted.emplace_back(key);
}

void TextInput::SetAccepting(bool accepting) {
    State& state = Current();
    // Held at 0, so a surplus stop doesn't cancel out a later start.
    state.accepting = std::max(0, state.accepting + (accepting ? 1 : -1));
}

bool TextInput::Accepting() {
    return Current().accepting > 0;
}

void TextInput::SetPlatformSwitch(std::function<void(bool on)> onOff) {
    State& state = Current();
    state.platformSwitch = std::move(onOff);
    // Told platformOn, not the live count; a change still waiting there follows at the next
    // frame's start.
    if (state.platformSwitch) state.platformSwitch(state.platformOn);
}

}  // namespace engine
