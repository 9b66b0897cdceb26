/*
 * Glides one item to its new cell while the model already counts it there. DoShuffleAnimation
 * switches the item's cell, draws it at its old row's depth and passes the new sorting to the
 * component, whose sequence pauses, moves and changes the sorting on the way. Completion destroys
 * the component, and OnDestroy then lowers the two FallManager counts that ShuffleWith raised.
 */
#include "board/core/shuffle_animation.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/fall_manager.h"
#include "board/core/item.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"

namespace board {

void ShuffleAnimation::OnDestroy() {
    if (_sequence.IsActive()) _sequence.Kill();
    // A component that goes before ShuffleWith was called has raised nothing, so it must lower
    // nothing.
    if (!_increaseRequested) return;
    _increaseRequested = false;
    FallManager::DecreaseMechanicAnimation();
    FallManager::DecreaseWaitingFallBlocker();
}

void ShuffleAnimation::SetSortingOrder(Item& item, Sorting sorting) {
    _currentItem = item;
    _targetSorting = sorting;
}

void ShuffleAnimation::ShuffleWith(Cell& target) {
    _targetCell = target;
    // A restart keeps the counts of the first start. Raising them again would leave one of each
    // behind, because OnDestroy lowers them once.
    if (!_increaseRequested) {
        _increaseRequested = true;
        FallManager::IncreaseMechanicAnimation();
        FallManager::IncreaseWaitingFallBlocker();
    }
    // The old sequence's completion would otherwise destroy the component during the new move.
    if (_sequence.IsActive()) _sequence.Kill();
    const engine::Handle<ShuffleAnimation> self(*this);
    engine::GameObject& object = gameObject();
    _sequence = engine::MakeSequence();
    // The pause ends at 0.3 seconds and the glide at 1.3, so the callback at 0.5 comes 0.2 seconds
    // into the glide.
    _sequence.AppendInterval(kPauseSeconds)
        .Append(engine::MoveTween(object, target.GetFrozenPosition(), kMoveSeconds)
                    .SetEase(engine::Ease::Back(engine::EaseMode::InOut, kOvershoot)))
        .InsertCallback(kMidwaySeconds,
                        [self] {
                            BoardUpward::PlaySound(shell::AudioTag::BoosterDice,
                                                   shell::PlayMode::Frame);
                            ShuffleAnimation* move = self.Get();
                            if (move == nullptr) return;
                            if (Item* item = move->_currentItem.Get()) {
                                item->ChangeSorting(move->_targetSorting);
                            }
                        })
        .BindTo(object)
        .OnComplete([self] {
            if (ShuffleAnimation* move = self.Get()) engine::Destroy(*move);
        });
}

void DoShuffleAnimation(Item& item, Cell& target, Cell& old) {
    const Sorting newSorting = DefinedSortingsExtensions::GetItemSorting(target.Y());
    item.SetCurrentCell(&target);
    item.ChangeSorting(DefinedSortingsExtensions::GetItemSorting(old.Y()));
    auto& move = item.gameObject().GetComponentOrAdd<ShuffleAnimation>();
    move.SetSortingOrder(item, newSorting);
    move.ShuffleWith(target);
}

}  // namespace board
