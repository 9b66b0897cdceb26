#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"

namespace board {

class Cell;
class Grid;
class TapTutorialGate;

// Reads the first touch every frame and turns it into board actions, unless input is held: by
// its block requests (effects, dialogs, sequences, the last move), by mechanic animations, by an
// open dialog or by the loading screen. Falling items do not hold input. Every block request
// must be released on every path, or the board stays deaf.
class AbstractTapListener : public engine::Component {
public:
    void Update() override;

    // No block request, and the board of this (re)build.
    virtual void ResetCount(Grid* grid);
    void IncreaseBlockRequests() { ++_blockRequests; }
    void DecreaseBlockRequests();
    [[nodiscard]] int BlockRequests() const { return _blockRequests; }
    // True when this frame's touch would be read.
    [[nodiscard]] bool AcceptsInput() const;

    // The cell whose collider (tag "Cell") is topmost under the screen point; none elsewhere.
    [[nodiscard]] Cell* GetTouchedCell(engine::Vec2 screen) const;
    // The tutorial that gates taps; none when no tutorial runs.
    void RegisterTutorial(TapTutorialGate* tutorial);
    [[nodiscard]] bool HasTutorial() const { return Tutorial() != nullptr; }
    [[nodiscard]] TapTutorialGate* RunningTutorial() const { return Tutorial(); }

    [[nodiscard]] Grid* CurrentGrid() const { return _currentGrid; }
    void SetCurrentGrid(Grid* grid) { _currentGrid = grid; }
    // Drops the next move or release of the touch (the one that closed a panel over the board).
    [[nodiscard]] bool WaitFirstUntap() const { return _waitFirstUntap; }
    void SetWaitFirstUntap(bool wait) { _waitFirstUntap = wait; }

protected:
    virtual void TouchStarted(engine::Vec2 screen) = 0;
    virtual void TouchMoved(engine::Vec2 screen) = 0;
    virtual void TouchEnded(engine::Vec2 screen) = 0;

    [[nodiscard]] TapTutorialGate* Tutorial() const;

private:
    Grid* _currentGrid = nullptr;  // owned by the level builder; set again at every build
    bool _waitFirstUntap = false;
    int _blockRequests = 0;
    engine::Handle<TapTutorialGate> _tutorialManager;
};

}  // namespace board
