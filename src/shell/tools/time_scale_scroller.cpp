/*
 * Turns a sideways drag of the first touch into the game's time scale. Start works out the track's
 * ends in world units; Update follows the touch through its phases, moves the knob by the distance
 * dragged and maps its place on the track to a value, which Apply sends to the engine and the
 * label. ResetTime sets the same state directly, without going through the track.
 */
#include "shell/tools/time_scale_scroller.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace shell {

bool TimeScaleScroller::ADMIN_CLICK_MODE = false;

void TimeScaleScroller::AdminClickModeSwitch() {
    const bool wasOn = ADMIN_CLICK_MODE;
    ADMIN_CLICK_MODE = !ADMIN_CLICK_MODE;
    if (engine::GameObject* check = AdminModeClickCheck.Get()) check->SetActive(!wasOn);
}

void TimeScaleScroller::Start() {
    // The track comes from the collider's width in world units, or from MinX and MaxX when no area
    // is set.
    if (const engine::BoxCollider2D* area = ScrollArea.Get()) {
        const float half = area->Size().x * area->transform().LossyScale().x / 2;
        const float centre = area->transform().Position().x + area->Offset().x;
        _left = centre - half;
        _right = centre + half;
    } else {
        _left = MinX;
        _right = MaxX;
    }
    _width = _right - _left;
    // Set on and then switched, so the flag always ends up off and the check hidden, whatever an
    // earlier scene left in the static flag.
    ADMIN_CLICK_MODE = true;
    AdminClickModeSwitch();
}

void TimeScaleScroller::Update() {
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        const engine::Vec2 world = engine::MainCamera().ScreenToWorld(touch.position);
        switch (touch.phase) {
            case engine::TouchPhase::Began: {
                const engine::BoxCollider2D* hit = HitArea.Get();
                // A touch that begins outside HitArea can't start a drag later, even if it slides
                // in.
                _touchStarted = hit != nullptr && hit->OverlapPoint(world);
                // Kept in screen pixels for the start threshold; the drag positions are in world
                // units.
                _touchStartX = touch.position.x;
                _prevDragPosition = _dragPosition = world.x;
                break;
            }
            case engine::TouchPhase::Moved:
                if (_touchStarted && std::abs(touch.position.x - _touchStartX) > kDragStartPixels)
                    _isDragging = true;
                // Past either end the last position inside the track is kept. As _prevDragPosition
                // still holds the touch's start, the first step of a drag covers the threshold
                // distance as well.
                if (_isDragging && world.x >= _left && world.x <= _right) _dragPosition = world.x;
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                _touchStarted = false;
                _isDragging = false;
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
    if (!_isDragging) return;
    engine::GameObject* knob = Content.Get();
    // A track without width would mean dividing by zero below.
    if (knob == nullptr || _width <= 0) return;
    engine::Vec3 at = knob->transform().Position();
    // The knob moves by the change in position, not to the finger, so it doesn't jump when gripped
    // off its centre.
    at.x = std::clamp(at.x + _dragPosition - _prevDragPosition, _left, _right);
    _prevDragPosition = _dragPosition;
    knob->transform().SetPosition(at);
    // With a track from -1 to 1 and the default limits, a knob at 0 gives 0.01 + 1 / 2 * 1.99 =
    // 1.005.
    _value = MinVal + (at.x - _left) / _width * (MaxVal - MinVal);
    Apply();
}

void TimeScaleScroller::ResetTime() {
    _value = 1.0f;
    engine::Time::SetTimeScale(1.0f);
    if (engine::GameObject* knob = Content.Get()) {
        engine::Vec3 at = knob->transform().LocalPosition();
        at.x = 0;
        knob->transform().SetLocalPosition(at);
    }
    if (engine::TextLabel* label = ValueText.Get()) label->SetText("1");
    // Equal positions mean no movement is left over for the knob.
    _dragPosition = _prevDragPosition = 0;
}

void TimeScaleScroller::Apply() {
    engine::Time::SetTimeScale(_value);
    if (engine::TextLabel* label = ValueText.Get()) label->SetText(fmt::format("{:.2f}", _value));
}

}  // namespace shell
