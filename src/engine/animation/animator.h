#pragma once
#include "engine/core/component.h"
#include "engine/util/math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FloatKey {
    float time = 0.0f;  // seconds into the clip
    float value = 0.0f;
};
struct ColorKey {
    float time = 0.0f;
    Color value = Color::White();
};
struct SpriteKey {
    float time = 0.0f;
    std::string sprite;  // an asset path, handed to the sprite sink
};
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

// One clip: each track it has drives its part of the object, linearly between keys and held
// outside them; a track left empty leaves that part alone. Sprite keys step, they do not blend.
struct AnimationClip {
    float length = 0.0f;  // seconds; 0 ends at once
    bool loop = false;
    std::vector<FloatKey> scale;     // uniform local scale of the animated object
    std::vector<FloatKey> rotation;  // local z rotation in degrees
    std::vector<ColorKey> color;     // through the colour sink
    std::vector<SpriteKey> frames;   // through the sprite sink
    std::vector<AnimationEvent> events;
};

enum class AnimatorParameterKind : std::int32_t { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Bool;
};

// A bool parameter must equal `value`; a trigger must be set (it is used up by the transition).
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

struct AnimatorTransition {
    std::string from;  // empty: from any other state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Taken only once the current clip has played to its end (a looping clip: each cycle's end).
    bool hasExitTime = false;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
};

// The states and rules of one animator; the first state is where it starts.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
};

// A small state machine of clips on one object: named states, bool and trigger parameters and
// transitions between states, checked after every advance (one transition per frame). It runs on
// the frame's scaled time, headless too, so named events fire the same with and without drawing.
// Sprite frames and colours go to sinks, since the object's sprite belongs to whoever shows it.
class Animator final : public Component {
public:
    using EventHandler = std::function<void(std::string_view name)>;

    void SetController(AnimatorController controller);
    void SetSpriteSink(std::function<void(std::string_view sprite)> sink) {
        _spriteSink = std::move(sink);
    }
    void SetColorSink(std::function<void(Color color)> sink) { _colorSink = std::move(sink); }
    // Named events of the clips, in clip order; one handler.
    void SetEventHandler(EventHandler handler) { _eventHandler = std::move(handler); }

    void Update() override;
    // Moves the current state on by `seconds` (times the animator's and the state's speed).
    void Advance(float seconds);

    // An unknown parameter name logs once and changes nothing.
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Jumps into the state from its start; an unknown name logs and keeps the current one.
    void Play(std::string_view state);
    // Jumps into the state at a share of its clip (1 its end: the final look at once); the
    // events it jumps over do not fire.
    void Play(std::string_view state, float normalizedTime);
    // Whether the state's clip repeats from now on; an unknown name changes nothing.
    void SetStateLoop(std::string_view state, bool loop);

    [[nodiscard]] std::string_view CurrentState() const;
    [[nodiscard]] bool IsInState(std::string_view state) const { return CurrentState() == state; }
    // Seconds into the current state's clip (within the cycle for a looping clip).
    [[nodiscard]] float StateTime() const { return _time; }
    // Clip length of a state; 0 for an unknown one.
    [[nodiscard]] float ClipLength(std::string_view state) const;
    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    struct ParameterValue {
        AnimatorParameter parameter;
        bool value = false;
    };

    [[nodiscard]] int StateIndex(std::string_view name) const;
    [[nodiscard]] ParameterValue* Parameter(std::string_view name);
    [[nodiscard]] const ParameterValue* Parameter(std::string_view name) const;
    void Enter(int state);
    void FireEvents(float from, float to);
    void Apply();
    void TakeTransition(bool clipEnded);

    AnimatorController _controller;
    std::vector<ParameterValue> _parameters;
    int _state = -1;
    float _time = 0.0f;
    float _speed = 1.0f;
    std::function<void(std::string_view)> _spriteSink;
    std::function<void(Color)> _colorSink;
    EventHandler _eventHandler;
    std::string _lastSprite;
};

}  // namespace engine
