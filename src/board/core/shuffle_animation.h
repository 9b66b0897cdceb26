#pragma once
#include "board/core/sorting.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"

namespace board {

class Cell;
class Item;

// One item's move to its new cell in a shuffle: a short pause, then an overshooting glide; the
// item takes its new row's sorting partway. While it runs it holds one mechanic animation and
// one fall blocker (taps wait, gravity pauses); it gives them back when it goes, once.
class ShuffleAnimation final : public engine::Component {
public:
    static constexpr float kPauseSeconds = 0.3f;
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kOvershoot = 1.56f;
    // Into the sequence: the sound plays and the item takes its new sorting.
    static constexpr float kMidwaySeconds = 0.5f;

    void OnDestroy() override;

    // The item and the sorting it takes midway.
    void SetSortingOrder(Item& item, Sorting sorting);
    // Starts (or restarts) the move to the cell's resting position.
    void ShuffleWith(Cell& target);

private:
    engine::Handle<Item> _currentItem;
    bool _increaseRequested = false;
    engine::Handle<Cell> _targetCell;
    Sorting _targetSorting{};
    engine::Sequence _sequence;
};

// Moves the item onto `target` in the model at once and starts its shuffle move from `old`,
// drawing at the old row's depth until midway.
void DoShuffleAnimation(Item& item, Cell& target, Cell& old);

}  // namespace board
