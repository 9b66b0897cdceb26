#pragma once
#include "engine/core/object.h"

#include <vector>

namespace board {

class Cell;
class Level;

// The board's busy counters one effect takes: special items in action, mechanic animations,
// fall blockers, tap blocks and fall rejections of cells. Each is given back exactly once, by
// Release or when the holds are dropped (the effect's routine or object went early). Counters
// of a level that is gone are not given back: its rebuild reset them.
class EffectHolds final {
public:
    EffectHolds() = default;
    explicit EffectHolds(Level* level);
    ~EffectHolds() { Release(); }
    EffectHolds(EffectHolds&& other) noexcept;
    EffectHolds& operator=(EffectHolds&& other) noexcept;
    EffectHolds(const EffectHolds&) = delete;
    EffectHolds& operator=(const EffectHolds&) = delete;

    // The turn's end (Level::ExplodeEnded) waits while special items act; released last.
    void HoldSpecialItemInAction();
    // The effect hit a jelly: its chain lets no jelly grow.
    void ReportJellyHit() { _jellyHit = true; }
    void HoldMechanicAnimation();
    void HoldFallBlocker();
    void HoldTapBlock();
    void RejectFallsInside(Cell& cell);
    // Gives back only the fall rejections, early (a rocket's line reopens before it goes).
    void AcceptFallsInside();
    void Release();
    [[nodiscard]] bool Empty() const;

private:
    // False when the level these counters belong to is gone.
    [[nodiscard]] bool LevelAlive() const;

    bool _boundToLevel = false;
    engine::Handle<Level> _level;
    int _specialItemsInAction = 0;
    bool _jellyHit = false;
    int _mechanicAnimations = 0;
    int _fallBlockers = 0;
    int _tapBlocks = 0;
    std::vector<engine::Handle<Cell>> _rejectedCells;
};

}  // namespace board
