/*
 * Carries out the controls that tweens and sequences share by looking the id up in the runner on
 * each call, so a handle holds no state beyond its id. Setters write straight into the runner's
 * node; Kill and Complete are left to the runner itself. When the id no longer resolves, a setter
 * does nothing and still returns the handle, so a chain of options goes on.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_sequence.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// Null means either that there is no runner or that the id names no live node, so callers need one
// check for both.
detail::TweenNode* NodeOf(TweenId id) {
    TweenRunner* runner = TweenRunner::Find();
    return runner != nullptr ? runner->Resolve(id) : nullptr;
}
}  // namespace

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return NodeOf(_id) != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const TweenRunner* runner = TweenRunner::Find();
    return runner != nullptr && runner->IsPlaying(_id);
}

template <class Self>
float TweenControls<Self>::Duration() const {
    const detail::TweenNode* node = NodeOf(_id);
    return node != nullptr ? node->duration : 0.0f;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (auto* node = NodeOf(_id)) node->ease = std::move(ease);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    // Once the node has started its delay is behind it, so a late call changes nothing.
    if (auto* node = NodeOf(_id); node != nullptr && !node->started) {
        node->delay = std::max(0.0f, seconds);
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (auto* node = NodeOf(_id)) {
        // Only -1 means endless; other values below 1, such as 0 or -5, play one cycle.
        node->loops = loops == kInfiniteLoops ? kInfiniteLoops : std::max(1, loops);
        node->loopType = type;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTimeScale(float scale) {
    // A negative scale becomes 0, so the scaled delta can't run time backwards.
    if (auto* node = NodeOf(_id)) node->timeScale = std::max(0.0f, scale);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetUnscaledTime(bool unscaled) {
    if (auto* node = NodeOf(_id)) node->unscaled = unscaled;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    if (auto* node = NodeOf(_id)) node->relative = relative;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::BindTo(Handle<GameObject> object) {
    if (auto* node = NodeOf(_id)) {
        // The flag tells a tween that was never bound from one whose object is gone.
        node->hasBinding = true;
        node->bound = object;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    // Assignment replaces: a second OnStart call drops the first callback, and the same holds for
    // OnUpdate and OnComplete.
    if (auto* node = NodeOf(_id)) node->onStart = std::move(callback);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (auto* node = NodeOf(_id)) node->onUpdate = std::move(callback);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (auto* node = NodeOf(_id)) node->onComplete = std::move(callback);
    return Me();
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (auto* node = NodeOf(_id)) node->paused = true;
}

template <class Self>
void TweenControls<Self>::Play() {
    if (auto* node = NodeOf(_id)) node->paused = false;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (TweenRunner* runner = TweenRunner::Find()) runner->Kill(_id, complete);
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (TweenRunner* runner = TweenRunner::Find()) runner->Complete(_id);
}

// The member bodies are visible only in this file, so each class built on TweenControls needs its
// own instantiation here or its calls won't link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
