#pragma once
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "map/animations/map_animation.h"

#include <array>

namespace map {

class NewMapAnimationController;

// The stars of the last win fly from the level button into the star chest, which counts each
// one in as it lands. Reports false, also after a flight, so a prompt may follow it.
class StaticMapStarCollectAnimation final : public MapAnimation {
public:
    static constexpr int kMaxFlyingStars = 3;
    static constexpr float kFlightsOffsetSeconds = 0.7f;
    static constexpr float kStarStaggerSeconds = 0.2f;
    static constexpr float kTailSeconds = 0.5f;

    // Where star i of a flight of n hovers before its dive, and how it turns.
    struct Hover {
        engine::Vec3 position;  // world
        float scale;
        float firstAngle;   // degrees
        float secondAngle;  // degrees
    };
    [[nodiscard]] static const Hover& HoverOf(int n, int i);

    StaticMapStarCollectAnimation(engine::Handle<NewMapAnimationController> controller,
                                  engine::Vec3 startPosition, Completion onComplete)
        : MapAnimation(std::move(onComplete)),
          _controller(controller),
          _startPosition(startPosition) {}

    void Process(bool status) override;

private:
    engine::Handle<NewMapAnimationController> _controller;
    engine::Vec3 _startPosition;
};

}  // namespace map
