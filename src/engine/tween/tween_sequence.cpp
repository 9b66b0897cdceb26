/*
 * Chainable building calls that pass the handle's id to the runner, which holds all the state;
 * without a runner they do nothing and still return the handle.
 */
#include "engine/tween/tween_sequence.h"

#include "engine/tween/tween_runner.h"

#include <utility>

namespace engine {

Sequence& Sequence::Append(Tween tween) {
    if (TweenRunner* runner = TweenRunner::Find()) runner->Append(_id, tween.Id());
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenRunner* runner = TweenRunner::Find()) runner->Join(_id, tween.Id());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (TweenRunner* runner = TweenRunner::Find()) runner->Insert(_id, atSeconds, tween.Id());
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    if (TweenRunner* runner = TweenRunner::Find()) runner->Prepend(_id, tween.Id());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRunner* runner = TweenRunner::Find()) runner->AppendInterval(_id, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRunner* runner = TweenRunner::Find()) runner->PrependInterval(_id, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenRunner* runner = TweenRunner::Find();
    if (runner == nullptr) return *this;
    // The callback goes in at the current duration and does not extend it. After a 1 second tween
    // it sits at 1.0, and a tween appended next starts there too but comes behind it in the list.
    if (const auto* node = runner->Resolve(_id)) {
        runner->InsertCallback(_id, node->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (TweenRunner* runner = TweenRunner::Find()) {
        runner->InsertCallback(_id, atSeconds, std::move(callback));
    }
    return *this;
}

// Goes through Current and not Find, so the runner is made here if the engine has none yet.
Sequence MakeSequence() {
    return Sequence(TweenRunner::Current().CreateSequence());
}

}  // namespace engine
