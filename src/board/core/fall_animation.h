#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace board {

class Cell;
class FallListener;
class Item;

enum class FallState : std::int32_t {
    NotStarted = 0,
    StartFalling = 1,
    Falling = 2,
    Completed = 3,
    Destroyed = 4,
};

// Moves its item straight down through a queue of cell centres, accelerating to a cap, and lands
// it on the last one: snaps, tells the item, lets the item below react and updates the shadow.
// Added to an item's object on its first fall and kept for its life; it steps only while a fall
// runs. A running fall counts once in the fall manager, from its first waypoint until it lands or
// its item is removed.
class FallAnimation final : public engine::Component {
public:
    static constexpr float kStartSpeed = 6.0f;     // units per second
    static constexpr float Acceleration = 40.0f;   // units per second squared
    static constexpr float MaxCrashSpeed = 30.0f;  // units per second

    // Queues the target cell's centre. A running fall just gains the waypoint and goes on without
    // pausing; otherwise a new fall starts at kStartSpeed on the next frames.
    void AppendFallTo(Cell& target, FallListener* listener);
    // Ends the fall at once: the item lands on the waypoint it was heading for.
    void Cancel();
    [[nodiscard]] bool IsFalling() const;
    // Releases the fall (idempotent); the item's removal calls it too.
    void CleanMe();

    [[nodiscard]] FallState State() const { return _state; }
    [[nodiscard]] float CurrentSpeed() const { return _currentSpeed; }
    [[nodiscard]] bool IsActive() const { return _active; }

    void Update() override;

private:
    void Step();
    void FallStep();
    void Land();
    void HookItemRemoval(Item& item);

    std::deque<engine::Vec3> _routes;
    float _currentSpeed = kStartSpeed;
    engine::Vec3 _currentTarget;
    engine::Handle<FallListener> _fallListener;
    bool _fallMessageSend = false;
    engine::Handle<Item> _item;
    bool _maxReached = false;
    FallState _state = FallState::NotStarted;
    bool _active = false;
    std::optional<int> _cleanUpId;  // our handler on the item's removal event
};

}  // namespace board
