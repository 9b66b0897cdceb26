#pragma once
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace board {

class Cell;
class Item;
class Level;

// Gravity and refill of the gameplay scene, and the board's busy counters. Every frame, once the
// level's first removal has started it and while no fall blocker is held, each item drops one
// cell into an empty cell below and empty refill cells take a new item; the fall animation shows
// the motion at its own pace. The static operations work on the live manager and do nothing
// without one (queries then answer false). Every increase of a counter must be paired with a
// decrease on every path, or taps or gravity stay stopped for the rest of the level.
class FallManager final : public engine::Component, public engine::LiveInstance<FallManager> {
public:
    // What a refill cell takes; none leaves it empty this frame.
    using RefillSource = std::function<Item*(Cell&)>;

    // New refill items stack one unit above the one before while it is still in the spawn zone,
    // this far below the spawn height.
    static constexpr float kSpawnZoneDepth = 0.2f;
    static constexpr float kStackedSpawnGap = 1.0f;

    static void IncreaseWaitingFallBlocker();
    static void DecreaseWaitingFallBlocker();
    [[nodiscard]] static bool AreFallsBlocked();
    static void AddOneFall();
    static void RemoveOneFall();
    [[nodiscard]] static bool AreThereFallingItems();
    static void IncreaseMechanicAnimation();
    // Not clamped: a surplus decrease is a fault of the caller (asserted in debug builds).
    static void DecreaseMechanicAnimation();
    [[nodiscard]] static bool AreThereMechanicAnimations();
    static void IncreaseStatAnimation();
    static void DecreaseStatAnimation();
    // Falls, mechanic or stat animations running.
    [[nodiscard]] static bool AreThereActiveAnimations();
    // Called by every item removal: the level's first one starts gravity.
    static void StartRunning();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data: its world y is the height where refill items appear; none in a bare scene.
    [[nodiscard]] engine::GameObject* FallReference() const;
    void SetFallReference(engine::GameObject& reference);
    // At every (re)build: the level and its grid, every counter 0, gravity idle until the first
    // removal, and the cell lists rebuilt from the grid.
    void SceneReloadedSetups(Level& level);
    // Replaces the level's refill rule (Cell::CreateRefillItem).
    void SetRefillSource(RefillSource source) { _refillSource = std::move(source); }

    [[nodiscard]] static bool IsExistingCell(const Cell* cell);
    // Moves the item of `source` into `target` in the model and queues the drop in its animation.
    void FallItemInCell(Cell& source, Cell& target);

    [[nodiscard]] int MechanicAnimationCount() const { return _mechanicAnimation; }
    [[nodiscard]] int StatAnimationCount() const { return _statAnimation; }
    [[nodiscard]] int FallCount() const { return _fallCount; }
    [[nodiscard]] int FallBlockerCount() const { return _fallBlockerCounter; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] float FallPointY() const { return _fallPointY; }

private:
    void Gravity();
    void Refill();
    [[nodiscard]] float SpawnHeight(const Cell& cell) const;
    void ReadFallPoint();

    engine::Handle<engine::GameObject> _fallReference;
    Level* _currentLevel = nullptr;  // owned by the builder; set again at every build
    std::vector<engine::Handle<Cell>> _validCells;
    std::vector<engine::Handle<Cell>> _fillingCells;
    RefillSource _refillSource;
    int _mechanicAnimation = 0;
    int _statAnimation = 0;
    int _fallCount = 0;
    int _fallBlockerCounter = 0;
    bool _started = false;
    bool _fallPointRead = false;
    float _fallPointY = 0.0f;
    float _fallPointY2 = 0.0f;
};

}  // namespace board
