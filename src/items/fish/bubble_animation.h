#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/math.h"

#include <functional>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
namespace board {
class Cell;
}

namespace items {

// The path of one thrown bubble: a quadratic curve from beside the fish to its target cell.
struct BubblePath {
    engine::Vec3 start;
    engine::Vec3 control;
    engine::Vec3 end;
    float seconds = 0.0f;  // of the movement; the flight shows it after a short wind-up

    [[nodiscard]] engine::Vec3 At(float t) const;
};

// `direction` 1 is a fish facing left: the bubble leaves from its left and bends the other way.
[[nodiscard]] BubblePath MakeBubblePath(engine::Vec3 from, engine::Vec3 to, int direction);

// One bubble in flight, a copy of the level builder's pool. On landing it turns the target's
// reservation into a shown bubble and goes back to its pool; the callback (the fish's throw pose)
// runs when the bubble leaves the fish.
class BubbleAnimation final : public engine::Component {
public:
    static constexpr float kStartOffset = 0.6f;
    static constexpr float kStartScale = 0.1f;
    static constexpr float kTiltDegrees = -66.7f;
    static constexpr float kThrowAt = 0.15f;
    static constexpr float kShowAt = 0.2f;
    static constexpr int kSteps = 10;

    void SetParts(engine::GameObject& tilt, engine::GameObject& bubble);
    // False when the flight lacks its parts; nothing started then.
    bool Prepare(board::Cell& from, board::Cell& to, int direction,
                 std::function<void()> onThrowAnimationComplete,
                 engine::Handle<engine::ParticleSystem> throwParticle = {});
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Land();
    void Stop();

    engine::Handle<engine::GameObject> _tilt;
    engine::Handle<engine::GameObject> _bubble;
    engine::Handle<board::Cell> _to;
    int _direction = 0;
    engine::Sequence _sequence;
    engine::Tween _wobbleX;
    engine::Tween _wobbleY;
    std::function<void()> _onThrowAnimationComplete;
};

// The flight's template; the fish's kind has the builder pool it.
[[nodiscard]] const engine::Prefab& BubbleAnimationItem();

// A bubble reserved on `to` flies there from `from`'s fish, under `container`. A flight that
// cannot start lands its bubble at once (and says why in the log), so the goal can still be met.
// True when the flight started.
// The fish's `throwParticle` plays as the bubble leaves.
bool ThrowBubble(board::Cell& from, board::Cell& to, int direction, engine::GameObject* container,
                 std::function<void()> onThrowAnimationComplete,
                 engine::Handle<engine::ParticleSystem> throwParticle = {});

}  // namespace items
