/*
 * Plays one state's clip at a time and switches states by transitions. Each step moves the clip's
 * time, fires the events it passed, writes the sampled values to the transform and the sinks, and
 * then looks for a transition. Setting a bool or a trigger also looks for one at once, without
 * waiting for the next step. A state index of -1 means that nothing plays.
 */
#include "engine/animation/animator.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/util/log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Needs at least one key, in ascending time. Times outside the keys give the first or last value.
// With value 1 at time 0 and value 3 at time 2, time 0.5 gives t = 0.25 and the value 1.5. Two
// keys at the same time make a jump.
template <class Key, class Value, class Lerp>
Value Sample(const std::vector<Key>& keys, float time, Lerp lerp) {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        if (time > next.time) continue;
        const Key& previous = keys[i - 1];
        const float span = next.time - previous.time;
        const float t = span > 0.0f ? (time - previous.time) / span : 1.0f;
        return lerp(previous.value, next.value, t);
    }
    return keys.back().value;
}

float LerpFloat(float a, float b, float t) {
    return a + (b - a) * t;
}

Color LerpColor(Color a, Color b, float t) {
    return {LerpFloat(a.r, b.r, t), LerpFloat(a.g, b.g, t), LerpFloat(a.b, b.b, t),
            LerpFloat(a.a, b.a, t)};
}

}  // namespace

// Starts over: the parameters are all false again and the first state is entered. That fires its
// events at time 0 and applies its first values right away, so a handler or sink must be set
// beforehand to receive them.
void Animator::SetController(AnimatorController controller) {
    _controller = std::move(controller);
    _parameters.clear();
    for (const AnimatorParameter& parameter : _controller.parameters)
        _parameters.push_back({parameter, false});
    _state = -1;
    if (!_controller.states.empty()) Enter(0);
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::Advance(float seconds) {
    if (_state < 0) return;
    const AnimatorState& state = _controller.states[static_cast<std::size_t>(_state)];
    const float length = state.clip.length;
    const float from = _time;
    float to = _time + seconds * _speed * state.speed;
    bool ended = false;
    // With length 1, a step from 0.9 to 1.2 in a looping clip fires the events up to 1, wraps to
    // 0.2 and fires those from 0 to 0.2. The lower bound of -1 lets events at exactly 0 in. A
    // looping clip of length 0 takes the other path, as fmod by 0 gives no number.
    if (to >= length) {
        ended = true;
        if (state.clip.loop && length > 0.0f) {
            FireEvents(from, length);
            to = std::fmod(to, length);
            FireEvents(-1.0f, to);
            _time = to;
            Apply();
            TakeTransition(ended);
            return;
        }
        // A clip that does not loop rests at its end. Later steps reach this point again and count
        // as ended, so a transition with exit time can still be taken when its conditions are met
        // later. The events at the end do not repeat, because the range is then empty.
        to = length;
    }
    FireEvents(from, to);
    _time = to;
    Apply();
    TakeTransition(ended);
}

// The list's order is the priority: the first transition that fits is taken and the search ends.
void Animator::TakeTransition(bool clipEnded) {
    for (const AnimatorTransition& transition : _controller.transitions) {
        const std::string_view current = CurrentState();
        // An empty from means any state, except that such a transition never re-enters the state
        // already playing.
        if (transition.from.empty() ? transition.to == current : transition.from != current) {
            continue;
        }
        if (transition.hasExitTime && !clipEnded) continue;
        // No conditions count as met, and an unknown parameter as not met. A trigger has to be
        // set, whatever value the condition names. The const overload of Parameter is picked
        // because it does not log, which matters in a check repeated on every step.
        const bool met = std::ranges::all_of(transition.conditions, [this](const auto& condition) {
            const ParameterValue* value = std::as_const(*this).Parameter(condition.parameter);
            if (value == nullptr) return false;
            if (value->parameter.kind == AnimatorParameterKind::Trigger) return value->value;
            return value->value == condition.value;
        });
        if (!met) continue;
        // Triggers are used up once all conditions hold, so a transition that fails on another
        // condition leaves them set. The pointer cannot be null here, as the check above found
        // every parameter.
        for (const AnimatorCondition& condition : transition.conditions) {
            ParameterValue* value = Parameter(condition.parameter);
            if (value->parameter.kind == AnimatorParameterKind::Trigger) value->value = false;
        }
        const int target = StateIndex(transition.to);
        if (target < 0) {
            LogWarning("animator: no state \"", transition.to, "\" for a transition; ignored");
            continue;
        }
        Enter(target);
        return;
    }
}

// Passes false for the clip's end, so transitions with exit time wait for Advance to get there.
void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* parameter = Parameter(name)) {
        parameter->value = value;
        TakeTransition(false);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const ParameterValue* parameter = Parameter(name);
    return parameter != nullptr && parameter->value;
}

// The trigger stays set until a transition uses it, ResetTrigger clears it or a new controller is
// set.
void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* parameter = Parameter(name)) {
        parameter->value = true;
        TakeTransition(false);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* parameter = Parameter(name)) parameter->value = false;
}

void Animator::Play(std::string_view state) {
    Play(state, 0.0f);
}

// At 0 or below, the state is entered from the start and its events at 0 fire, even if it is
// already playing. Above 0, it jumps without firing the events it skips: 0.25 of a clip of length
// 2 starts at 0.5. Values above 1 are cut to the end.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = StateIndex(state);
    if (index < 0) {
        LogWarning("animator on \"", gameObject().Name(), "\": no state \"", state, "\"");
        return;
    }
    if (normalizedTime <= 0.0f) {
        Enter(index);
        return;
    }
    _state = index;
    const float length = _controller.states[static_cast<std::size_t>(index)].clip.length;
    _time = length * std::min(normalizedTime, 1.0f);
    Apply();
}

// Changes this animator's own controller, so setting another controller drops the change. An
// unknown state is ignored without a warning.
void Animator::SetStateLoop(std::string_view state, bool loop) {
    if (const int index = StateIndex(state); index >= 0)
        _controller.states[static_cast<std::size_t>(index)].clip.loop = loop;
}

// The view points into the controller and does not outlive it.
std::string_view Animator::CurrentState() const {
    if (_state < 0) return {};
    return _controller.states[static_cast<std::size_t>(_state)].name;
}

// The plain clip length, without the speed factors that Advance applies; 0 for an unknown state.
float Animator::ClipLength(std::string_view state) const {
    const int index = StateIndex(state);
    return index < 0 ? 0.0f : _controller.states[static_cast<std::size_t>(index)].clip.length;
}

// If names repeat, the first state wins.
int Animator::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _controller.states.size(); ++i) {
        if (_controller.states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Animator::ParameterValue* Animator::Parameter(std::string_view name) {
    for (ParameterValue& value : _parameters) {
        if (value.parameter.name == name) return &value;
    }
    LogWarning("animator: no parameter \"", name, "\"");
    return nullptr;
}

const Animator::ParameterValue* Animator::Parameter(std::string_view name) const {
    for (const ParameterValue& value : _parameters) {
        if (value.parameter.name == name) return &value;
    }
    return nullptr;
}

void Animator::Enter(int state) {
    _state = state;
    _time = 0.0f;
    // Events at 0 fire on entry.
    FireEvents(-1.0f, 0.0f);
    Apply();
}

// The range excludes from and includes to, so an event right on the border of two steps fires
// once, in the earlier one.
void Animator::FireEvents(float from, float to) {
    if (!_eventHandler || _state < 0) return;
    const int state = _state;
    // A copy, because a handler may set a new controller while the loop is still running.
    const std::vector<AnimationEvent> events =
        _controller.states[static_cast<std::size_t>(state)].clip.events;
    for (const AnimationEvent& event : events) {
        // A handler may switch states; the rest of this clip's events are then skipped.
        if (_state != state) return;
        if (event.time > from && event.time <= to) _eventHandler(event.name);
    }
}

// A clip changes just what it has keys for; the rest keeps the values the previous state left.
void Animator::Apply() {
    if (_state < 0) return;
    const AnimationClip& clip = _controller.states[static_cast<std::size_t>(_state)].clip;
    Transform& target = transform();
    if (!clip.scale.empty())
        target.SetLocalScale(Sample<FloatKey, float>(clip.scale, _time, LerpFloat));
    if (!clip.rotation.empty()) {
        target.SetLocalRotation(Sample<FloatKey, float>(clip.rotation, _time, LerpFloat));
    }
    if (!clip.color.empty() && _colorSink) {
        _colorSink(Sample<ColorKey, Color>(clip.color, _time, LerpColor));
    }
    // Sprites are not blended: the last key reached is shown, or the first key before its time has
    // come.
    if (!clip.frames.empty() && _spriteSink) {
        const SpriteKey* shown = &clip.frames.front();
        for (const SpriteKey& key : clip.frames) {
            if (key.time <= _time) shown = &key;
        }
        // The sink is called on a change, not on every step. The last sprite is remembered across
        // states, so a sprite set from elsewhere stays until the keys lead to a different one.
        if (shown->sprite != _lastSprite) {
            _lastSprite = shown->sprite;
            _spriteSink(_lastSprite);
        }
    }
}

}  // namespace engine
