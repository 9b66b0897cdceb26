/*
 * Delays a sprite's pose through a ring buffer that LateUpdate reads and then overwrites at one
 * index. Restart empties the trail and hides the ghost until the ring has filled again.
 */
#include "shell/text_effects/blur_follower.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace shell {

void BlurFollower::Start() {
    Restart();
}

void BlurFollower::OnEnable() {
    Restart();
}

void BlurFollower::Restart() {
    if (engine::SpriteRenderer* ghost = GhostSpriteRenderer.Get()) ghost->SetEnabled(false);
    // A changed DelayInFrames alters the length of the trail only from the next restart.
    _poses.assign(static_cast<std::size_t>(Delay()), Pose{});
    _count = 0;
    _full = false;
    _shown = false;
}

void BlurFollower::LateUpdate() {
    const engine::SpriteRenderer* target = TargetSpriteRenderer.Get();
    if (target == nullptr || _poses.empty()) return;
    engine::SpriteRenderer* ghost = GhostSpriteRenderer.Get();
    Pose& slot = _poses[_count];
    if (_full && ghost != nullptr) {
        // The slot about to be written holds the oldest pose, Delay() frames back.
        engine::Transform& shape = ghost->transform();
        // The depth offset grows with the delay: 5 frames give 0.05 along z.
        shape.SetPosition(slot.position + engine::Vec3{0, 0, static_cast<float>(Delay()) / 100.0f});
        shape.SetLocalRotation(slot.rotation);
        shape.SetLocalScale(slot.scale);
        _shown = true;
    }
    // A hidden target leaves no ghost behind.
    if (ghost != nullptr && ghost->Enabled() != (_shown && target->Enabled()))
        ghost->SetEnabled(_shown && target->Enabled());
    const engine::Transform& pose = target->transform();
    slot = {pose.Position(), pose.LocalRotation(), pose.LocalScale()};
    // With 5 slots, updates 1 to 5 fill the ring and update 6 is the first to show the pose of
    // update 1.
    if (++_count == _poses.size()) {
        _count = 0;
        _full = true;
    }
}

}  // namespace shell
