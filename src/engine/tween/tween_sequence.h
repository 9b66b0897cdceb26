#pragma once
#include "engine/tween/tween.h"

#include <functional>

namespace engine {

// A value handle to a timeline of tweens and callbacks. Build it right after making it: once it
// has started (on the next tween step) its entries are fixed. Tweens added to it are driven by
// it from then on; a sequence may hold other sequences. Its own ease (linear unless set) maps its
// whole timeline.
class Sequence final : public TweenControls<Sequence> {
public:
    Sequence() = default;  // none
    explicit Sequence(TweenId id) : TweenControls(id) {}
    operator Tween() const { return Tween(_id); }  // NOLINT: a sequence nests like a tween

    // After everything so far.
    Sequence& Append(Tween tween);
    // Alongside the last tween added (at its start time).
    Sequence& Join(Tween tween);
    // At a time from the sequence's start; the rest is not moved.
    Sequence& Insert(float atSeconds, Tween tween);
    // Before everything so far, which moves back by the tween's length.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

extern template class TweenControls<Sequence>;

// Makes an empty sequence on the current engine's runner.
[[nodiscard]] Sequence MakeSequence();

}  // namespace engine
