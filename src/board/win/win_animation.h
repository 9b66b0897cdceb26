#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/util/math.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace board {

class Cell;
class Item;
class Level;
class LevelBuilder;
class VelmoraTopPanel;

// The moves-left bonus of a won level, living on the top panel's object: each move left flies as
// a ray from the moves text to a random replaceable cell and turns its item into a rocket; then
// every special item on the board goes off, top row first, and the moves the rays could not
// spend run out one a frame. `Done` runs once the board is still again.
class WinAnimation final : public engine::Component {
public:
    static constexpr float kRayIntervalSeconds = 0.2f;
    static constexpr float kRaySecondsPerUnit = 0.075f;
    static constexpr float kBeforeScanSeconds = 1.0f;
    static constexpr int kRocketOrderRaise = 200;
    // The special item of the scan that hides the bottom panel (1-based).
    static constexpr int kHidePanelAtSpecial = 3;

    void OnDestroy() override;

    // Without a top panel the rays leave from this component's object.
    void Prepare(VelmoraTopPanel* topPanel, Level& level);
    void StartMovesLeft(std::function<void()> done);

    [[nodiscard]] int CompleteCount() const { return _completeCount; }
    [[nodiscard]] int RayCount() const { return _rayCount; }
    // Cells in the order the scan set their special items off.
    [[nodiscard]] const std::vector<engine::Handle<Cell>>& ScannedCells() const { return _scanned; }
    // How many special items the scan had set off when it hid the bottom panel; none while shown.
    [[nodiscard]] std::optional<int> BottomPanelHiddenAt() const { return _bottomPanelHiddenAt; }

    // The ray's picture, made per ray under `parent`; none: the ray lands at once.
    std::function<engine::GameObject*(engine::GameObject& parent)> MakeRay;
    // A rocket of a random direction at a position, not yet on a cell. Prepare sets the level
    // builder's maker when none is set.
    std::function<Item*(engine::Vec3 position)> MakeRocket;

private:
    engine::Routine ThrowRays(std::vector<engine::Handle<Cell>> cells);
    engine::Routine ExplodeSpecialItems();
    void StartRay(Cell& cell);
    void RayArrived(const engine::Handle<Cell>& cell, engine::GameObject* ray);
    void ReplaceWithRocket(Cell& cell);
    void HideBottomPanel(int atSpecial);

    engine::Handle<VelmoraTopPanel> _topPanel;
    engine::Handle<LevelBuilder> _levelBuilder;
    engine::Handle<Level> _level;
    std::function<void()> _done;
    int _completeCount = 0;
    int _rayCount = 0;
    std::optional<int> _bottomPanelHiddenAt;
    std::vector<engine::Handle<Cell>> _scanned;
    std::vector<engine::Handle<engine::GameObject>> _rays;
};

}  // namespace board
