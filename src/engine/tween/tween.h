#pragma once
#include "engine/core/object.h"
#include "engine/tween/easing.h"

#include <cstdint>
#include <functional>

namespace engine {

class GameObject;

// The ease every tween starts with. Sequences start linear instead: an eased timeline would
// shift the timing of everything inside it.
inline constexpr AutoEaseType kDefaultTweenEase = AutoEaseType::QuadOut;
inline constexpr AutoEaseType kDefaultSequenceEase = AutoEaseType::Linear;

enum class LoopType : std::uint8_t {
    Restart,  // every cycle runs from the start values to the end values
    Yoyo,     // odd cycles run back from the end values to the start values
};
inline constexpr int kInfiniteLoops = -1;

// A weak id of a tween or sequence in the runner; it reads as inactive once the tween is gone.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live tween
    constexpr bool operator==(const TweenId&) const = default;
};

// The controls shared by tweens and sequences. Options are meant to be set right after the
// tween is made (before it starts, and before it goes into a sequence); a tween inside a
// sequence is driven by that sequence, so only Kill (which skips it) acts on it alone.
template <class Self>
class TweenControls {
public:
    // Alive: not yet completed or killed (waiting out its delay counts). Routines can co_await it.
    [[nodiscard]] bool IsActive() const;
    // Active and not paused.
    [[nodiscard]] bool IsPlaying() const;
    // One cycle, in seconds, without the delay.
    [[nodiscard]] float Duration() const;
    [[nodiscard]] TweenId Id() const { return _id; }

    Self& SetEase(Ease ease);
    Self& SetDelay(float seconds);
    // loops: 1 plays once, kInfiniteLoops never ends (not inside a sequence).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Multiplies the frame's delta; may change while the tween runs.
    Self& SetTimeScale(float scale);
    // Runs on unscaled time, so it goes on while the game is paused.
    Self& SetUnscaledTime(bool unscaled = true);
    // The end value becomes an offset from the start value read at start.
    Self& SetRelative(bool relative = true);
    // The tween dies quietly (no callback) once the object is destroyed.
    Self& BindTo(Handle<GameObject> object);
    Self& OnStart(std::function<void()> callback);   // after the delay, once start values are read
    Self& OnUpdate(std::function<void()> callback);  // after every step that wrote values
    Self& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    // Removes the tween; with complete, it first jumps to its end values and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end values, runs OnComplete and removes the tween. An endless loop ends at
    // the end of its current cycle.
    void Complete();

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : _id(id) {}
    Self& Me() { return static_cast<Self&>(*this); }

    TweenId _id;
};

// A value handle to one tween: cheap to copy, safe to keep across frames.
class Tween final : public TweenControls<Tween> {
public:
    Tween() = default;  // none: never active
    explicit Tween(TweenId id) : TweenControls(id) {}
};

extern template class TweenControls<Tween>;

}  // namespace engine
