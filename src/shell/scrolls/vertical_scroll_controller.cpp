/*
 * Scrolls a content object along y in its parent's space and keeps a registry through which static
 * calls reach the live scrollers. Unless locked, Update feeds the first touch into the drag state,
 * then lets Drag or Coast shift the target _finalPosition, with MoveContentToward drawing the
 * content after it; AfterUpdate follows either way. The travel lies between _bottom, where the
 * start of the list shows, and _top, where its end shows. SetOffsets only stores its values, so it
 * belongs before the call that sets the content size.
 */
#include "shell/scrolls/vertical_scroll_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/scrolls/scroll_motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace shell {
namespace {

std::vector<engine::Handle<VerticalScrollController>>& Registry() {
    static std::vector<engine::Handle<VerticalScrollController>> controllers;
    return controllers;
}

// Between the two ends whichever way round they are.
float ClampBetween(float value, float a, float b) {
    // std::clamp is undefined when its low bound exceeds the high one, which the scroll offsets
    // can bring about.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

// The lowest and highest y that the active sprites of `object`'s subtree reach in the frame of
// `frame` (the world when none).
struct Extent {
    // Starts inside out, so that the first point sets both; with no sprite found, high stays below
    // low and CalculateBounds takes the height as 0.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
};
// Walks the tree depth first; an inactive object ends the walk for its whole subtree.
void Spread(const engine::GameObject& object, const engine::GameObject* frame, Extent& extent) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
        sprite != nullptr && sprite->Enabled() && !sprite->GetSprite().IsEmpty()) {
        const engine::Vec2 size = sprite->Size();
        const engine::Vec2 pivot = sprite->GetSprite().pivot;
        const float left = -pivot.x * size.x;
        const float bottom = -pivot.y * size.y;
        // Rotation or a negative scale can make any corner the lowest, so all four are measured.
        for (const engine::Vec2 corner :
             {engine::Vec2{left, bottom}, engine::Vec2{left + size.x, bottom},
              engine::Vec2{left, bottom + size.y}, engine::Vec2{left + size.x, bottom + size.y}}) {
            const engine::Vec2 world = object.transform().TransformPoint(corner);
            const float y =
                frame != nullptr ? frame->transform().InverseTransformPoint(world).y : world.y;
            extent.low = std::min(extent.low, y);
            extent.high = std::max(extent.high, y);
        }
    }
    for (const auto& child : object.Children())
        Spread(*child, frame, extent);
}

}  // namespace

void VerticalScrollController::LockAllScrolls() {
    for (VerticalScrollController* controller : ActiveVerticalScrollControllers())
        controller->Lock();
}

void VerticalScrollController::UnlockAllScrolls() {
    for (VerticalScrollController* controller : ActiveVerticalScrollControllers())
        controller->Unlock();
}

void VerticalScrollController::InvalidateScrolls() {
    for (VerticalScrollController* controller : ActiveVerticalScrollControllers())
        controller->Invalidate();
}

std::vector<VerticalScrollController*> VerticalScrollController::ActiveVerticalScrollControllers() {
    std::vector<engine::Handle<VerticalScrollController>>& registry = Registry();
    // Controllers of an engine that went away (a test's) read as none: dropped here.
    std::erase_if(registry, [](const auto& handle) { return !handle.IsAlive(); });
    // A fresh list, so a controller may register while a caller loops over it. The raw pointers
    // are not to be kept, since they don't notice a destroyed controller.
    std::vector<VerticalScrollController*> live;
    live.reserve(registry.size());
    for (const auto& handle : registry)
        live.push_back(handle.Get());
    return live;
}

void VerticalScrollController::Awake() {
    Registry().emplace_back(*this);
}

void VerticalScrollController::OnDestroy() {
    std::erase_if(Registry(), [this](const auto& handle) { return handle.Get() == this; });
}

// Ends the drag without a throw. MoveTouch and EndTouch then ignore the finger until a new touch
// begins; a throw already coasting goes on.
void VerticalScrollController::Invalidate() {
    _isDragging = false;
    _touchStarted = false;
}

void VerticalScrollController::Init() {
    _currentSpriteButtonListener = SpriteButtonListener::Instance();
}

void VerticalScrollController::SetOffsets(float offsetBottom, float offsetTop) {
    _scrollOffsetBottom = offsetBottom;
    _scrollOffsetTop = offsetTop;
}

float VerticalScrollController::AreaHeight() const {
    const engine::BoxCollider2D* area = ScrollArea.Get();
    if (area == nullptr) return 0.0f;
    return area->Size().y * area->transform().LossyScale().y;
}

// Height 30 in an area of 10 with zero offsets gives _bottom 5 and _top 25, a travel of 20. A
// height below the area's is raised to it, so both ends meet at 5.
void VerticalScrollController::SetBounds(float height) {
    const float area = AreaHeight();
    _contentHeight = std::max(height, area);
    _top = _contentHeight - area / 2 + _scrollOffsetBottom;
    _bottom = area / 2 + _scrollOffsetTop;
}

void VerticalScrollController::SetContentSize(float height, bool shouldUpdateScrollLock) {
    _throwForce = 0;
    SetBounds(height);
    // SetBounds never leaves _contentHeight below the area, so this locks when the two are equal
    // and unlocks when there is something to scroll.
    if (shouldUpdateScrollLock) _scrollLock = _contentHeight <= AreaHeight();
    PlaceContent(_bottom);
}

// Measures the active sprites in the frame of the content's parent, so the content's own scale
// counts. Besides returning the height it resets the bounds and puts the list back at its start,
// leaving the lock as it was.
float VerticalScrollController::CalculateBounds() {
    float height = 0;
    if (const engine::GameObject* content = Content.Get()) {
        Extent extent;
        Spread(*content, content->Parent(), extent);
        if (extent.high > extent.low) height = extent.high - extent.low;
    }
    SetContentSize(height, /*shouldUpdateScrollLock=*/false);
    return height;
}

void VerticalScrollController::SetScrollAreaHeight(float height) {
    if (engine::BoxCollider2D* area = ScrollArea.Get()) {
        // The collider's size is in its own units: height 10 under a scale of 2 is stored as 5,
        // which AreaHeight turns back into 10.
        const float scale = area->transform().LossyScale().y;
        area->SetSize({area->Size().x, scale != 0 ? height / scale : height});
    }
    SetContentSize(height, false);
}

// With shouldUpdatePos, normally only the target moves and Coast brings the content there over the
// next frames; without it, the content is clamped into the new bounds at once.
void VerticalScrollController::SetContentSizeAnimated(float height, bool shouldUpdatePos) {
    SetBounds(height);
    const float y = ContentY();
    if (!shouldUpdatePos) {
        _scrollSpeed = 0;
        PlaceContent(ClampBetween(y, _bottom, _top));
        return;
    }
    _scrollSpeed = kAnimatedScrollSpeed;
    // With _bottom at 5, content at 5.8 goes back to the start, while content at 12 heads for
    // _top.
    if (std::abs(y - _bottom) <= 1.0f) {
        _finalPosition.y = _bottom;
    } else if (y != _top) {
        _finalPosition.y = _top;
    } else {
        PlaceContent(ClampBetween(y, _bottom, _top));
    }
}

void VerticalScrollController::ScrollToTop() {
    _throwForce = 0;
    PlaceContent(_bottom);
}

void VerticalScrollController::ScrollToBottom() {
    _throwForce = 0;
    PlaceContent(_top);
}

void VerticalScrollController::SetPos(float worldY) {
    engine::GameObject* content = Content.Get();
    if (content == nullptr) return;
    const engine::Vec3 local = content->transform().LocalPosition();
    content->transform().SetPosition({local.x, ClampBetween(worldY, _bottom, _top), local.z});
    _finalPosition = content->transform().LocalPosition();
}

void VerticalScrollController::SetLocalPos(float y) {
    engine::GameObject* content = Content.Get();
    if (content == nullptr) return;
    content->transform().SetLocalPosition({0, ClampBetween(y, _bottom, _top), 0});
    _finalPosition = content->transform().LocalPosition();
}

// With _bottom 5, content y 12, offset 3 and entries 2 high, (12 - 5 - 3) / 2 = 2. The cast cuts
// towards zero and the result can be negative: at rest the same offset gives -1.5, so -1, which
// PooledVerticalScrollController raises to 0.
int VerticalScrollController::GetScrollTopIndex(float entryHeight, float offset) const {
    if (entryHeight == 0) return 0;
    return static_cast<int>((ContentY() - _bottom - offset) / entryHeight);
}

engine::GameObject& VerticalScrollController::AddTemplate(engine::Vec3 localPosition,
                                                          const engine::Prefab& reference,
                                                          float localScale) {
    engine::GameObject& copy = reference.Instantiate();
    Add(copy, localPosition, localScale);
    return copy;
}

// The list keeps handles in the order of adding, which GetContent's index follows. Adding an
// object twice lists it twice; Remove drops both entries.
void VerticalScrollController::Add(engine::GameObject& object, engine::Vec3 localPosition,
                                   float localScale) {
    object.SetParent(Content.Get(), /*worldPositionStays=*/false);
    object.transform().SetLocalScale(localScale);
    object.transform().SetLocalPosition(localPosition);
    _contents.emplace_back(object);
}

void VerticalScrollController::Remove(engine::GameObject& object, bool destroy) {
    std::erase_if(_contents, [&object](const auto& handle) { return handle.Get() == &object; });
    if (!destroy) return;
    // Once detached, it no longer counts in a CalculateBounds that follows.
    object.SetParent(nullptr);
    engine::Destroy(object);
}

void VerticalScrollController::RemoveAllItems() {
    for (const auto& handle : _contents) {
        if (engine::GameObject* object = handle.Get()) engine::Destroy(*object);
    }
    _contents.clear();
}

engine::GameObject* VerticalScrollController::GetContent(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _contents[static_cast<std::size_t>(index)].Get();
}

float VerticalScrollController::ContentY() const {
    const engine::GameObject* content = Content.Get();
    return content != nullptr ? content->transform().LocalPosition().y : 0.0f;
}

bool VerticalScrollController::IsMoving() const {
    if (_isDragging || _throwForce != 0) return true;
    const float target = _finalPosition.y;
    // A target past an end still has to spring back, even if the content has caught up with it.
    return ContentY() != target || target < std::min(_bottom, _top) ||
           target > std::max(_bottom, _top);
}

void VerticalScrollController::Update() {
    if (!_scrollLock) {
        HandleTouch();
        Motion();
    }
    AfterUpdate();
}

void VerticalScrollController::AfterUpdate() {
    OnScroll.Raise();
}

void VerticalScrollController::HandleTouch() {
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            StartTouch(touch.position);
            break;
        case engine::TouchPhase::Moved:
            MoveTouch(touch.position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            EndTouch();
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

// Uses the parent's frame, the one _finalPosition and both ends are in; the content's own frame
// would move with the scroll and feed back into the drag.
float VerticalScrollController::ToLocalY(engine::Vec2 screen) const {
    const engine::Vec2 world = engine::MainCamera().ScreenToWorld(screen);
    const engine::GameObject* content = Content.Get();
    const engine::GameObject* parent = content != nullptr ? content->Parent() : nullptr;
    return parent != nullptr ? parent->transform().InverseTransformPoint(world).y : world.y;
}

void VerticalScrollController::StartTouch(engine::Vec2 screen) {
    _scrollSpeed = kDefaultScrollSpeed;
    _throwForce = 0;
    // A touch area, where set, replaces the scroll area for this hit test only; the bounds still
    // come from ScrollArea.
    const engine::BoxCollider2D* area = TouchArea ? TouchArea.Get() : ScrollArea.Get();
    const engine::Vec2 world = engine::MainCamera().ScreenToWorld(screen);
    if (area == nullptr || !area->OverlapPoint(world)) return;
    const float y = ToLocalY(screen);
    _dragStartPos = {world.x, y};
    _touchStarted = true;
    _prevDragPosition = y;
}

void VerticalScrollController::MoveTouch(engine::Vec2 screen) {
    if (!_touchStarted) return;
    const float y = ToLocalY(screen);
    if (!_isDragging) {
        if (std::abs(y - _dragStartPos.y) <= DragTreashold) return;
        _isDragging = true;
        _dragPositions.fill(y);
        SpriteButtonListener* router = _currentSpriteButtonListener.Get();
        if (router == nullptr) router = SpriteButtonListener::Instance();
        if (router != nullptr) router->InvalidateTouch();
    }
    _dragPosition = y;
}

void VerticalScrollController::EndTouch() {
    if (!_touchStarted) return;
    const float target = _finalPosition.y;
    if (target <= _bottom || target >= _top) {
        _throwForce = 0;
    } else if (_isDragging) {
        _throwForce = scroll_motion::Throw(_dragPositions);
    }
    _isDragging = false;
    _touchStarted = false;
}

void VerticalScrollController::Motion() {
    if (Content.Get() == nullptr) return;
    if (_isDragging) {
        Drag();
    } else if (!_touchStarted) {
        Coast();
    }
}

void VerticalScrollController::Drag() {
    // A jump of 8 in one frame moves the target by 3 at most; the other 5 are dropped, since
    // _prevDragPosition takes the full position.
    const float delta = std::clamp(_dragPosition - _prevDragPosition, -scroll_motion::kMaxStep,
                                   scroll_motion::kMaxStep);
    _prevDragPosition = _dragPosition;
    // Pushed each frame, even with the finger still, so after a short hold the history is level
    // and Throw gives 0.
    scroll_motion::Push(_dragPositions, _dragPosition);
    const float target = _finalPosition.y;
    float overshoot = 0;
    if (delta < 0 && target <= _bottom) {
        overshoot = target - _bottom;
    } else if (delta > 0 && target >= _top) {
        overshoot = target - _top;
    }
    _finalPosition.y += scroll_motion::Stretched(delta, overshoot, StretchOffset, StretchFactor);
    MoveContentToward(kDragFollow);
}

void VerticalScrollController::Coast() {
    if (std::abs(_throwForce) > kStillThrow) {
        _throwForce *= kCoastDecay;
        _finalPosition.y += _throwForce;
    } else {
        // An exact 0 matters: the snaps to an end and to the target, and IsMoving, compare with
        // it.
        _throwForce = 0;
    }
    float overshoot = 0;
    if (_finalPosition.y < _bottom) {
        overshoot = _finalPosition.y - _bottom;
    } else if (_finalPosition.y > _top) {
        overshoot = _finalPosition.y - _top;
    }
    overshoot = std::clamp(overshoot, -StretchOffset, StretchOffset);
    if (overshoot != 0) _throwForce *= kEndBrake;
    // The spring takes only a fraction each frame and would creep, so a near target is set exactly
    // on its end.
    if (_throwForce == 0 && overshoot != 0 && std::abs(overshoot) < kSettled) {
        _finalPosition.y = overshoot < 0 ? _bottom : _top;
    } else {
        _finalPosition.y -= overshoot * kSpringBack;
    }
    MoveContentToward(_scrollSpeed);
}

void VerticalScrollController::MoveContentToward(float fraction) {
    engine::GameObject* content = Content.Get();
    if (content == nullptr) return;
    engine::Vec3 local = content->transform().LocalPosition();
    const float target = _finalPosition.y;
    local.y += (target - local.y) * fraction;
    // Closes the last gap, which a fraction alone would keep approaching; during a drag or throw
    // the target is still on the move.
    if (!_isDragging && _throwForce == 0 && std::abs(target - local.y) < kSettled) local.y = target;
    if (local.y == content->transform().LocalPosition().y) return;
    content->transform().SetLocalPosition(local);
}

// Position and target change together; otherwise Coast would pull the content back to the old
// target.
void VerticalScrollController::PlaceContent(float y) {
    engine::GameObject* content = Content.Get();
    if (content == nullptr) return;
    engine::Vec3 local = content->transform().LocalPosition();
    local.y = y;
    content->transform().SetLocalPosition(local);
    _finalPosition = local;
}

}  // namespace shell
