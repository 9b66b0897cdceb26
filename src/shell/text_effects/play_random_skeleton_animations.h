#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}

namespace shell {

// Keeps a skeletal character busy: 0.1 s after each of its animations ends it plays one of
// AnimationNames, picked by AnimationWeights (once, not looping). The pick draws from the looks
// source, so a character idling beside the board never changes the board's draws. Without a
// skeleton, or with no positive weight, it plays nothing.
class PlayRandomSkeletonAnimations final : public engine::Component {
public:
    static constexpr float kPauseSeconds = 0.1f;

    void Start() override;

    std::vector<std::string> AnimationNames;
    std::vector<int> AnimationWeights;

private:
    engine::Routine PlayNext();

    engine::Handle<engine::SkeletonAnimation> _skeleton;
    std::vector<int> _cumulativeWeights;
};

}  // namespace shell
