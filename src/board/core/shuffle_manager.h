#pragma once
#include "board/core/shuffle_item.h"
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <vector>

namespace board {

class Cell;
class Grid;

// Reshuffles a board with no move: the items that may be shuffled trade cells so that two of
// one drawn colour end side by side, and no other item stays put where it can be helped. The
// new places are decided at once; each item's shuffle move shows it. Hints stay off from a
// started shuffle until its items have nearly arrived.
class ShuffleManager final : public engine::Component, public engine::LiveInstance<ShuffleManager> {
public:
    static constexpr float kHintsBackSeconds = 0.8f;

    // False without a shuffle manager in the scene, else Shuffle's answer.
    static bool TryShuffle(Grid& grid);

    void Awake() override;
    void OnDestroy() override;

    // True when a shuffle started; false (nothing moved) when no colour occurs twice among the
    // shufflable items or no two shuffle cells touch.
    bool Shuffle(Grid& grid);

private:
    static engine::Routine HintsBackAfterDelay();
};

}  // namespace board
