/*
 * Runs named clips as states of an Animator on the same object. SetAnimations builds the states,
 * SetAnimation selects one, and Update watches its time to tell listeners when a non-looping clip
 * ends. SetAnimations has to come first, since names are checked against its list.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/core/game_object.h"
#include "engine/util/log.h"

#include <algorithm>

namespace engine {

void SkeletonAnimation::SetAnimations(std::vector<Animation> animations) {
    AnimatorController controller;
    _names.clear();
    for (Animation& animation : animations) {
        // Copied here because the next statement moves the name away.
        _names.push_back(animation.name);
        controller.states.push_back({std::move(animation.name), std::move(animation.clip), 1.0f});
    }
    Animator& animator = gameObject().GetComponentOrAdd<Animator>();
    animator.SetController(std::move(controller));
    _animator = animator;
    _current.clear();
}

void SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    Animator* animator = _animator.Get();
    if (animator == nullptr || std::find(_names.begin(), _names.end(), name) == _names.end()) {
        LogWarning("skeleton on \"", gameObject().Name(), "\": no animation \"", name, "\"");
        return;
    }
    if (track != 0) return;
    animator->SetStateLoop(name, loop);
    animator->Play(name);
    _current = std::string(name);
    _loop = loop;
    _completed = false;
}

void SkeletonAnimation::Start() {
    // An animation already chosen before Start is kept.
    if (!StartingAnimation.empty() && _current.empty()) SetAnimation(0, StartingAnimation, false);
}

void SkeletonAnimation::Update() {
    const Animator* animator = _animator.Get();
    if (animator == nullptr || _current.empty() || _loop || _completed) return;
    // With a 1.5 s clip, 1.4 returns here and 1.5 completes; a zero-length clip completes on the
    // first check.
    if (animator->StateTime() < animator->ClipLength(_current)) return;
    // Set before the listeners run, so a SetAnimation call from one can clear it again for the new
    // clip.
    _completed = true;
    const std::string name = _current;
    // A listener may start the next animation.
    const std::vector<CompleteListener> listeners = _listeners;
    for (const CompleteListener& listener : listeners)
        listener(name);
}

}  // namespace engine
