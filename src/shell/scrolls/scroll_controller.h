#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "shell/scrolls/scroll_motion.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace shell {

class SpriteButtonListener;

// The horizontal twin of VerticalScrollController, on the content's world x: the same drag,
// throw, stretch and spring, with these differences: the content always follows half of the
// way, a coast past an end keeps less of its throw the further it went, cancelled touches are
// ignored, and it is in no global set (dialogs do not lock it).
class ScrollController final : public engine::Component {
public:
    static constexpr float kCoastDecay = 0.94f;
    static constexpr float kEndKeep = 0.3f;
    static constexpr float kSpringBack = 0.098f;
    static constexpr float kFollow = 0.5f;
    static constexpr float kStillThrow = 0.0001f;

    void Update() override;

    // Takes the touch router; the offsets move the two ends.
    void Init(float offsetLeft, float offsetRight);
    // Content no wider than the area locks the scroller and sits at -(size / 4 + offsetLeft).
    void SetContentSize(float size);

    [[nodiscard]] bool IsLocked() const { return _scrollLock; }
    [[nodiscard]] bool IsDragging() const { return _isDragging; }
    [[nodiscard]] float Left() const { return _left; }
    [[nodiscard]] float Right() const { return _right; }
    [[nodiscard]] float TargetX() const { return _finalPosition.x; }
    [[nodiscard]] float ThrowForce() const { return _throwForce; }

    float BounceEdgeRatio = 0.1f;  // kept for the scene's settings; nothing reads it
    float DragTreashold = 20.0f;
    float StretchFactor = 0.2f;
    float StretchOffset = 3.0f;
    engine::Handle<engine::BoxCollider2D> ScrollArea;
    engine::Handle<engine::GameObject> Content;

private:
    void StartTouch(engine::Vec2 world);
    void MoveTouch(engine::Vec2 world);
    void EndTouch();
    void Drag();
    void Coast();
    void Follow();
    [[nodiscard]] float AreaWidth() const;

    engine::Handle<SpriteButtonListener> _currentSpriteButtonListener;
    engine::Vec2 _dragStartPos;
    engine::Vec3 _finalPosition;
    bool _isDragging = false;
    bool _scrollLock = false;
    bool _touchStarted = false;
    float _left = 0;   // the content's highest x
    float _right = 0;  // its lowest
    float _dragPosition = 0;
    float _prevDragPosition = 0;
    float _scrollOffsetLeft = 0;
    float _scrollOffsetRight = 0;
    float _throwForce = 0;
    scroll_motion::History _dragPositions{};
};

}  // namespace shell
