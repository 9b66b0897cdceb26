#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class TextLabel;
}  // namespace engine

namespace shell {

// The developers' game-speed slider: a knob dragged along the scroll area sets the game's time
// scale from MinVal (left end) to MaxVal (right end) and shows it. A drag starts inside HitArea
// and once the finger has moved kDragStartPixels sideways.
class TimeScaleScroller final : public engine::Component {
public:
    static constexpr float kDragStartPixels = 10.0f;

    static bool ADMIN_CLICK_MODE;
    // Flips the flag and shows the check exactly when it was off before.
    void AdminClickModeSwitch();

    void Start() override;
    void Update() override;
    // Time scale 1, knob in the middle, label "1".
    void ResetTime();
    [[nodiscard]] float Value() const { return _value; }

    engine::Handle<engine::GameObject> Content;  // the knob
    engine::Handle<engine::BoxCollider2D> HitArea;
    engine::Handle<engine::BoxCollider2D> ScrollArea;
    engine::Handle<engine::TextLabel> ValueText;
    engine::Handle<engine::GameObject> AdminModeClickCheck;
    float MinVal = 0.01f;
    float MaxVal = 2.0f;
    float StartVal = 1.0f;
    float MinX = -1.0f;
    float MaxX = 1.0f;

private:
    void Apply();

    float _left = 0;
    float _right = 0;
    float _width = 0;
    bool _touchStarted = false;
    bool _isDragging = false;
    float _touchStartX = 0;  // pixels
    float _dragPosition = 0;
    float _prevDragPosition = 0;
    float _value = 1.0f;
};

}  // namespace shell
