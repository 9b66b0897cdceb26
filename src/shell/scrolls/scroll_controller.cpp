/*
 * Turns the first touch into sideways movement of a content object in world space. Update passes a
 * touch's start, moves and end to the touch handlers, then runs Drag, Coast or, under a resting
 * finger, neither. Both shift the target _finalPosition, and Follow moves the content towards it.
 * Init has to come before SetContentSize, which works out the two ends from the offsets stored
 * there.
 */
#include "shell/scrolls/scroll_controller.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/scrolls/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace shell {

void ScrollController::Init(float offsetLeft, float offsetRight) {
    _scrollOffsetLeft = offsetLeft;
    _scrollOffsetRight = offsetRight;
    _currentSpriteButtonListener = SpriteButtonListener::Instance();
}

float ScrollController::AreaWidth() const {
    const engine::BoxCollider2D* area = ScrollArea.Get();
    return area != nullptr ? area->Size().x * area->transform().LossyScale().x : 0.0f;
}

void ScrollController::SetContentSize(float size) {
    const float area = AreaWidth();
    // With an area 10 wide, content 30 wide and zero offsets, x runs from -25 (_right) to -5
    // (_left).
    _left = _scrollOffsetLeft - area / 2;
    _right = _scrollOffsetRight - (size - area / 2);
    _throwForce = 0;
    engine::GameObject* content = Content.Get();
    if (content == nullptr) return;
    engine::Vec3 position = content->transform().Position();
    if (size <= area) {
        _scrollLock = true;
        // Narrow content crosses the ends, and std::clamp needs ordered bounds: size 4 in an area
        // of 10 gives _left -5 and _right 1, and x becomes -1.
        position.x = std::clamp(-(size / 4 + _scrollOffsetLeft), std::min(_left, _right),
                                std::max(_left, _right));
        content->transform().SetPosition(position);
    }
    _finalPosition = content->transform().Position();
}

void ScrollController::Update() {
    // Follow uses the content without a null check and relies on this one.
    if (_scrollLock || Content.Get() == nullptr) return;
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        const engine::Vec2 world = engine::MainCamera().ScreenToWorld(touch.position);
        if (touch.phase == engine::TouchPhase::Began) StartTouch(world);
        if (touch.phase == engine::TouchPhase::Moved) MoveTouch(world);
        if (touch.phase == engine::TouchPhase::Ended) EndTouch();
    }
    if (_isDragging) {
        Drag();
    } else if (!_touchStarted) {
        Coast();
    }
}

void ScrollController::StartTouch(engine::Vec2 world) {
    // Stops a running throw even when the touch lands outside the area.
    _throwForce = 0;
    const engine::BoxCollider2D* area = ScrollArea.Get();
    if (area == nullptr || !area->OverlapPoint(world)) return;
    _dragStartPos = world;
    _touchStarted = true;
    _prevDragPosition = world.x;
}

void ScrollController::MoveTouch(engine::Vec2 world) {
    if (!_touchStarted) return;
    if (!_isDragging) {
        if (std::abs(world.x - _dragStartPos.x) <= DragTreashold) return;
        _isDragging = true;
        // Without the fill, Throw would average in positions of an earlier drag.
        _dragPositions.fill(world.x);
        if (SpriteButtonListener* router = _currentSpriteButtonListener.Get())
            router->InvalidateTouch();
    }
    _dragPosition = world.x;
}

void ScrollController::EndTouch() {
    if (!_touchStarted) return;
    const float target = _finalPosition.x;
    // At or past an end there is no throw, so Coast only springs back.
    if (target >= _left || target <= _right) {
        _throwForce = 0;
    } else if (_isDragging) {
        _throwForce = scroll_motion::Throw(_dragPositions);
    }
    _isDragging = false;
    _touchStarted = false;
}

void ScrollController::Drag() {
    const float delta = std::clamp(_dragPosition - _prevDragPosition, -scroll_motion::kMaxStep,
                                   scroll_motion::kMaxStep);
    _prevDragPosition = _dragPosition;
    scroll_motion::Push(_dragPositions, _dragPosition);
    const float target = _finalPosition.x;
    float overshoot = 0;
    // Only a pull further out is damped: at the defaults, 1 past the end keeps (3 - 1) * 0.2 = 0.4
    // of the step.
    if (delta > 0 && target >= _left) {
        overshoot = target - _left;
    } else if (delta < 0 && target <= _right) {
        overshoot = target - _right;
    }
    _finalPosition.x += scroll_motion::Stretched(delta, overshoot, StretchOffset, StretchFactor);
    Follow();
}

void ScrollController::Coast() {
    if (std::abs(_throwForce) > kStillThrow) {
        // Decays before it is applied: a throw of 1 moves 0.94, then about 0.88.
        _throwForce *= kCoastDecay;
        _finalPosition.x += _throwForce;
    } else {
        _throwForce = 0;
    }
    float overshoot = 0;
    if (_finalPosition.x > _left) {
        overshoot = _finalPosition.x - _left;
    } else if (_finalPosition.x < _right) {
        overshoot = _finalPosition.x - _right;
    }
    overshoot = std::clamp(overshoot, -StretchOffset, StretchOffset);
    // Halfway through the stretch the throw keeps 0.5 * 0.3 = 0.15. The test also avoids dividing
    // by a StretchOffset of 0.
    if (overshoot != 0) _throwForce *= (1 - std::abs(overshoot) / StretchOffset) * kEndKeep;
    _finalPosition.x -= overshoot * kSpringBack;
    Follow();
}

void ScrollController::Follow() {
    engine::GameObject* content = Content.Get();
    engine::Vec3 position = content->transform().Position();
    const float x = position.x + (_finalPosition.x - position.x) * kFollow;
    if (x == position.x) return;
    position.x = x;
    content->transform().SetPosition(position);
}

}  // namespace shell
