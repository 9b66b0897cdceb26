#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace shell {

// A ghost that trails a moving sprite by DelayInFrames frames (1 at least), drawn a little behind
// it. The ghost shows once the trail is that long, always with the target's pose of exactly that
// many frames ago, and hides while the target is hidden; it starts over whenever the object is
// enabled again.
class BlurFollower final : public engine::Component {
public:
    void Start() override;
    // A pooled object starts a new trail each time it comes out of the pool.
    void OnEnable() override;
    // After the frame's motion, so the trail records where the target ended up.
    void LateUpdate() override;
    [[nodiscard]] bool GhostShown() const { return _shown; }

    int DelayInFrames = 5;
    engine::Handle<engine::SpriteRenderer> TargetSpriteRenderer;
    engine::Handle<engine::SpriteRenderer> GhostSpriteRenderer;

private:
    struct Pose {
        engine::Vec3 position;  // world
        float rotation = 0;     // local degrees
        engine::Vec3 scale;     // local
    };

    [[nodiscard]] int Delay() const { return DelayInFrames < 1 ? 1 : DelayInFrames; }
    void Restart();

    std::vector<Pose> _poses;  // a ring of Delay() frames
    std::size_t _count = 0;
    bool _full = false;
    bool _shown = false;
};

}  // namespace shell
