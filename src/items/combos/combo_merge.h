#pragma once
#include "board/core/match_group.h"

namespace board {
class Item;
}

namespace items {

// What a combo keeps of the special items merged into it: their group, whose cells take no
// falling item until the combo gives them back, and the sum of their scores. Each cell is given
// back once, however often the combo asks (its end, then its removal).
class ComboMerge final {
public:
    void AddScore(int score) { ComboMergeScores += score; }
    void SetComboGroup(board::MatchGroup::Pooled group);
    void AcceptFallsInGroup();

    int ComboMergeScores = 0;
    board::MatchGroup::Pooled ComboMatchGroup;

private:
    bool _groupHeld = false;
};

// The burst a combo gives off where it stands as it goes off.
void PlayComboCreationParticle(const board::Item& combo);

}  // namespace items
