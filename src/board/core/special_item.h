#pragma once
#include "board/core/effect_holds.h"
#include "board/core/move_to_special_item_animation.h"
#include "board/core/sprite_based_item.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"

#include <cstdint>
#include <functional>

namespace board {

class Cell;

// Base of the rocket, bomb, disco ball and the combos: a hit turns into an effect routine that
// runs over several frames while the board holds still around it (falls into its cell refused,
// gravity and taps paused as the kind asks). Whatever the effect took is given back once, when
// its routine ends or, at the latest, when the item goes. Victims are hit through
// ExplodeBySpecialItem; the kind sums their scores and raises them once at its end.
class SpecialItem : public SpriteBasedItem {
public:
    using Recycler = std::function<void(engine::GameObject&)>;

    // --- item operations
    void SetCurrentCell(Cell* cell) override;
    void OnBeforeRemove() override;
    void AfterPoolInit() override;
    [[nodiscard]] bool IsSpecialItem() const override { return true; }
    [[nodiscard]] bool CanBeCapturedByJelly() const override { return true; }
    // A special item raises the score of its effect itself.
    [[nodiscard]] bool CanRaiseScore() const override { return false; }
    void ChangeSorting(Sorting sorting) override;
    bool TryExplode() override;
    void StartExplode() override;
    // Back to its pool when it came from one, else destroyed; a second call on an item that is
    // already going does nothing.
    void RemoveSelf() override;

    // --- added operations
    [[nodiscard]] virtual bool ShouldBlockFalls() const { return true; }
    virtual void OnExplodeSelf() {}
    [[nodiscard]] virtual bool ShouldRejectFallInside() const { return true; }
    // While it goes off, falls into its cell are let in (a rocket set off by the win).
    virtual void AllowBlockFalls() {}
    // Hits one victim cell; true when its item took the hit. A missing cell answers false.
    virtual bool ExplodeBySpecialItem(Cell* cell);
    // Hits the cell and returns what it adds to the effect's sum: the victim's share when it took
    // the hit (GetScoreForSpecialItem), else the score of an item that scores on every hit.
    int ExplodeForScore(Cell* cell);
    // The kind's effect; its first step runs inside TryExplode. A kind without one just leaves.
    virtual engine::Routine ExplodeCells();
    // Hides the sprite, then shows it 0.3 s later with the creation sparkle.
    virtual void PlaySpecialItemCreationAnimation();

    // --- other operations
    // Slides into the combo's cell; the item is removed when it arrives.
    engine::Tween MoveToComboItem(Cell& target);
    void DisplayComboHint(bool show);
    // Goes off on its own once `blocker` (none: at once) completes, holding taps, gravity (as
    // ShouldBlockFalls says) and the turn until its effect has ended.
    void StartAutoExplode(engine::Tween blocker);
    // What a victim adds to a special item's sum: 0 for a special item (it scores itself), else
    // its score plus the bubble bonus when the cell's bubble burst in this frame.
    [[nodiscard]] static int GetScoreForSpecialItem(const Item& item, const Cell& cell);

    // --- state
    [[nodiscard]] bool CanNotJoinToCombo() const { return _canNotJoinToCombo; }
    void SetCanNotJoinToCombo(bool value) { _canNotJoinToCombo = value; }
    // A hit removes the item without its effect.
    [[nodiscard]] bool SpecialItemCanOnlyExplodeSelf() const {
        return _specialItemCanOnlyExplodeSelf;
    }
    void SetSpecialItemCanOnlyExplodeSelf(bool value) { _specialItemCanOnlyExplodeSelf = value; }
    // The last cell the item stood on; kept when it leaves its cell.
    [[nodiscard]] Cell* LastCell() const;
    [[nodiscard]] bool ExplodesCompleted() const { return _explodesCompleted; }
    [[nodiscard]] bool JellyExploded() const { return _jellyExploded; }
    [[nodiscard]] bool IsComboHintShown() const { return _comboHintShown; }
    void SetRecycler(Recycler recycler) { _recycler = std::move(recycler); }
    // Names this going-off of the item, never reused: a pooled copy that comes back, or a new
    // item at a freed address, answers a new id. Items that count repeat hits key on it.
    [[nodiscard]] std::uint64_t ActivationId() const;

    static constexpr float kCreationRevealSeconds = 0.3f;
    static constexpr int kComboHintOrderOffset = 150;
    static constexpr int kSpriteOverHintOrderOffset = 152;

private:
    engine::Routine RunExplodeCells(EffectHolds holds);
    engine::Routine AutoExplode(EffectHolds holds, engine::Tween blocker);
    engine::Routine RevealAfterCreation();

    bool _canNotJoinToCombo = false;
    bool _specialItemCanOnlyExplodeSelf = false;
    engine::Handle<Cell> _lastCell;
    MoveToSpecialItemAnimation _currentMoveToSpecialItemAnimation;
    bool _comboHintShown = false;
    bool _explodesCompleted = false;
    bool _jellyExploded = false;
    Recycler _recycler;
    mutable std::uint64_t _activationId = 0;  // 0: none given since the last pool init
};

}  // namespace board
