#pragma once
#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/sorting.h"
#include "engine/animation/animator.h"

#include <functional>
#include <string_view>

namespace board {
class SpriteBasedItem;
}  // namespace board

namespace items {

// A kind's own animator, on an object of its own between the item's visual root and its sprite,
// so the frame's shrink and the landing squash keep their hold on the others. It starts in an
// empty idle state; `events` hears the named events of the clips.
engine::Animator& AddItemAnimator(board::SpriteBasedItem& item,
                                  std::vector<engine::AnimatorState> states,
                                  std::function<void(std::string_view)> events);
inline constexpr std::string_view kIdleState = "Base Layer.Idle";

// A swell of the sprite to `peak` and back over `seconds`, reporting its start and its end.
engine::AnimationClip PopClip(float seconds, float peak, std::string_view startEvent,
                              std::string_view endEvent);

// The sorting of a kind that comes in front of the board's rows while its animation plays: the
// row sortings it is given meanwhile are only remembered, and shown again once it goes back.
class FrontWhileAnimating {
public:
    static constexpr int kFrontOrderBase = 1310;
    static constexpr int kFrontOrderPerRow = 10;
    static constexpr int kFrontOrderWithoutCell = 1300;

    // Remembers a row sorting; true when it is to be shown now.
    bool Remember(board::Sorting sorting) {
        _currentSorting = sorting;
        return !_animationIsPlaying;
    }
    // The order over every row for an item on `cell` (none: off the board); frozen until
    // `SendToBack`.
    board::Sorting BringToFront(const board::Cell* cell);
    void SendToBack() { _animationIsPlaying = false; }
    [[nodiscard]] bool Frozen() const { return _animationIsPlaying; }
    [[nodiscard]] board::Sorting Current() const { return _currentSorting; }

private:
    board::Sorting _currentSorting;
    bool _animationIsPlaying = false;
};

// A one-sprite kind that comes in front of the rows while its own animation plays (its animator's
// start and end events call `BringToFront` and `SendToBack`).
template <class Base>
class FrontWhileAnimatingItem : public Base {
public:
    void ChangeSorting(board::Sorting sorting) override {
        if (_frontSorting.Remember(sorting)) Base::ChangeSorting(sorting);
    }
    void BringToFront() { Base::ChangeSorting(_frontSorting.BringToFront(this->CurrentCell())); }
    void SendToBack() {
        _frontSorting.SendToBack();
        if (const board::Cell* cell = this->CurrentCell()) {
            ChangeSorting(board::DefinedSortingsExtensions::GetItemSorting(cell->Y()));
        }
    }

private:
    FrontWhileAnimating _frontSorting;
};

}  // namespace items
