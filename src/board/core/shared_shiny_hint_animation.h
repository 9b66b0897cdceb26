#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
}

namespace board {

class SpriteSlot;

// The pulsing shine over a hinted cube: it lives on the cube sprite's object, draws a light
// overlay just above the sprite and removes itself after five pulses or when hints stop. The
// hint manager hears every shine come and go, so a tap can stop them all.
class SharedShinyHintAnimation final : public engine::Component {
public:
    static constexpr float kMaxShinePower = 0.3f;
    static constexpr float kShinePowerPerSecond = 1.2f;
    // One rise or one fall is a bound: ten of them make five pulses.
    static constexpr int kBoundsPerShine = 10;

    // Starts the shine on the sprite's object, from 0 and rising even when it already shines.
    static void Play(engine::GameObject& spriteObject);

    void Awake() override;
    void OnDestroy() override;

    void StartAnimation();
    // Takes the shine off at once; the component goes at the end of the frame.
    void StopAnimation();
    // 0 .. kMaxShinePower.
    [[nodiscard]] float ShinePower() const { return _shinePower; }

private:
    void ApplyPower(float power);

    engine::Handle<SpriteSlot> _theSpriteRenderer;
    engine::Handle<SpriteSlot> _overlay;
    engine::Tween _tween;
    float _shinePower = 0.0f;
    bool _stopped = false;
};

}  // namespace board
