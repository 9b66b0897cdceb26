#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "shell/scrolls/scroll_motion.h"
#include "shell/util/event_list.h"

#include <functional>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class Prefab;
}  // namespace engine

namespace shell {

class SpriteButtonListener;

// Moves a content object up and down with the first touch: a drag past DragTreashold moves it,
// the last five drag positions give a throw on release, the content coasts with friction and,
// past its ends, stretches with resistance and springs back. Positions are the content's local
// y in its parent's frame. Every controller is listed while it lives, so a dialog can lock them
// all and a button can cancel their drags. Motion is per frame (the factors are per-frame
// constants), like the touch it follows.
class VerticalScrollController : public engine::Component {
public:
    static constexpr float kCoastDecay = 0.94f;   // of the throw, every frame
    static constexpr float kEndBrake = 0.7f;      // further, past an end
    static constexpr float kSpringBack = 0.098f;  // of the overshoot, every frame
    static constexpr float kDragFollow = 0.5f;    // of the way to the target while dragging
    static constexpr float kDefaultScrollSpeed = 0.5f;
    static constexpr float kAnimatedScrollSpeed = 0.1f;
    static constexpr float kStillThrow = 0.0001f;
    // Closer than this to its target with no throw left, the content is put on it, so a spring
    // that has settled stops changing the picture (and lets the loop sleep).
    static constexpr float kSettled = 0.0005f;

    // The set of live controllers.
    static void LockAllScrolls();
    static void UnlockAllScrolls();
    static void InvalidateScrolls();
    [[nodiscard]] static std::vector<VerticalScrollController*> ActiveVerticalScrollControllers();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Lock() { _scrollLock = true; }
    void Unlock() { _scrollLock = false; }
    [[nodiscard]] bool IsLocked() const { return _scrollLock; }
    // Forgets the drag in progress: the finger moves nothing until it presses again.
    void Invalidate();

    // Takes the touch router of the main camera (the scene's), whose press a drag cancels.
    void Init();
    void SetOffsets(float offsetBottom, float offsetTop);
    // No throw; `height` is raised to the scroll area's; the content goes to the list's start
    // (`_bottom`). With shouldUpdateScrollLock it locks exactly when the content fits the area.
    void SetContentSize(float height, bool shouldUpdateScrollLock);
    void SetScrollAreaHeight(float height);
    // SetContentSize without the scroll lock, for the height the sprites under the content span
    // (lowest edge to highest, in the content parent's units) instead of a given one; returns it.
    // Inactive objects and disabled renderers take no room.
    float CalculateBounds();
    // The same bounds; with shouldUpdatePos the content glides to the nearer end, else it is
    // clamped into them at once.
    void SetContentSizeAnimated(float height, bool shouldUpdatePos);
    void ScrollToTop();
    void ScrollToBottom();
    // Clamped into the bounds; the target follows.
    void SetPos(float worldY);
    void SetLocalPos(float y);
    // The first entry of `entryHeight` showing, `offset` from the start.
    [[nodiscard]] int GetScrollTopIndex(float entryHeight, float offset) const;

    // Makes a copy of the template under the content.
    engine::GameObject& AddTemplate(engine::Vec3 localPosition, const engine::Prefab& reference,
                                    float localScale);
    void Add(engine::GameObject& object, engine::Vec3 localPosition, float localScale);
    void Remove(engine::GameObject& object, bool destroy);
    virtual void RemoveAllItems();
    [[nodiscard]] int Count() const { return static_cast<int>(_contents.size()); }
    [[nodiscard]] engine::GameObject* GetContent(int index) const;

    [[nodiscard]] bool IsDragging() const { return _isDragging; }
    [[nodiscard]] bool IsTouchStarted() const { return _touchStarted; }
    [[nodiscard]] float Top() const { return _top; }
    [[nodiscard]] float Bottom() const { return _bottom; }
    [[nodiscard]] float TargetY() const { return _finalPosition.y; }
    [[nodiscard]] float ThrowForce() const { return _throwForce; }
    [[nodiscard]] float ContentHeight() const { return _contentHeight; }
    // The content's local y; 0 without content.
    [[nodiscard]] float ContentY() const;
    // The content is moving (dragged, thrown, springing or gliding).
    [[nodiscard]] bool IsMoving() const;

    float DragTreashold = 20.0f;
    float StretchFactor = 0.2f;
    float StretchOffset = 3.0f;
    engine::Handle<engine::BoxCollider2D> ScrollArea;
    engine::Handle<engine::BoxCollider2D> TouchArea;  // none: the scroll area
    engine::Handle<engine::GameObject> Content;
    EventList<> OnScroll;  // after every frame's update

protected:
    virtual void AfterUpdate();

    std::vector<engine::Handle<engine::GameObject>> _contents;

private:
    void HandleTouch();
    void StartTouch(engine::Vec2 screen);
    void MoveTouch(engine::Vec2 screen);
    void EndTouch();
    void Motion();
    void Drag();
    void Coast();
    void MoveContentToward(float fraction);
    void PlaceContent(float y);
    [[nodiscard]] float ToLocalY(engine::Vec2 screen) const;
    [[nodiscard]] float AreaHeight() const;
    void SetBounds(float height);

    engine::Handle<SpriteButtonListener> _currentSpriteButtonListener;
    engine::Vec2 _dragStartPos;
    engine::Vec3 _finalPosition;
    bool _isDragging = false;
    bool _scrollLock = false;
    bool _touchStarted = false;
    // The content's highest and lowest local y. The names are kept crosswise to the offsets that
    // set them (_top uses the bottom offset), as the callers' offsets expect.
    float _top = 0;
    float _bottom = 0;
    float _dragPosition = 0;
    float _prevDragPosition = 0;
    float _scrollOffsetBottom = 0;
    float _scrollOffsetTop = 0;
    float _throwForce = 0;
    float _contentHeight = 0;
    float _scrollSpeed = kDefaultScrollSpeed;
    scroll_motion::History _dragPositions{};
};

}  // namespace shell
