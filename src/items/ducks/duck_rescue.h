#pragma once
#include "board/core/item.h"
#include "board/kinds/item_type.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace board {
class Level;
}

namespace items {

// The rescue of a duck that rests on the floor: it squashes, waits, and then its cell is
// exploded, which scores it and flies it to the duck goal. While it waits the fall manager
// counts it among the stat animations; that count is given back once, also when the duck goes
// before its wait is over.
class DuckRescue final {
public:
    // True once, on the first frame the duck rests on the floor; the caller starts the routine.
    bool TryStart(board::Item& duck, bool onFloor);
    // The wait is over: gives the count back and explodes the duck's cell.
    void Finish(board::Item& duck);
    // The duck goes: gives the count back when the rescue still held it.
    void Release();
    [[nodiscard]] bool Started() const { return _inExplodeState; }

    // The squash on the duck's visual root: down, up a little, back.
    static void PlaySquash(engine::GameObject& root);

private:
    bool _inExplodeState = false;
    bool _statIncreased = false;
};

// Rescues that start close together are staggered. Class-wide, and forgotten with each level.
class DuckStagger final {
public:
    // 0 for a rescue more than 0.1 s of game time after the previous one, else one more than it.
    [[nodiscard]] static int GetDelayerCount(const board::Level& level);
    static void Reset();

    static constexpr double kWindowSeconds = 0.1;

private:
    static inline int _delayerCount = 0;
    static inline double _lastActionTime = 0.0;
    static inline engine::Handle<board::Level> _level;
};

}  // namespace items
