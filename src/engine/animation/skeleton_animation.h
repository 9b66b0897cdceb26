#pragma once
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The stand-in for a skeletal character: named animations (clips of the object's own scale and
// rotation) played one at a time on track 0 through an Animator on the same object, with an
// event when a non-looping one has played to its end. Other tracks are not kept.
class SkeletonAnimation final : public Component {
public:
    struct Animation {
        std::string name;
        AnimationClip clip;
    };
    using CompleteListener = std::function<void(std::string_view name)>;

    void SetAnimations(std::vector<Animation> animations);
    // Starts `name` from its beginning; an unknown name logs and changes nothing.
    void SetAnimation(int track, std::string_view name, bool loop);
    [[nodiscard]] std::string_view CurrentAnimation() const { return _current; }
    void AddCompleteListener(CompleteListener listener) {
        _listeners.push_back(std::move(listener));
    }

    void Start() override;
    void Update() override;

    std::string StartingAnimation;  // played (once) when the scene starts; empty: none

private:
    Handle<Animator> _animator;
    std::vector<std::string> _names;
    std::string _current;
    bool _loop = false;
    bool _completed = false;
    std::vector<CompleteListener> _listeners;
};

}  // namespace engine
