/*
 * Adds the item to its level's explosion listeners on creation and takes it off at its breaking
 * hit or its removal. An item that broke first passes through SetDestroyed again when removed, so
 * taking it off must tolerate a repeat.
 */
#include "items/obstacles/explode_aware_item.h"

#include "board/core/level.h"

namespace items {

void ExplodeAwareItem::OnItemCreated(board::Level& level) {
    SpriteBasedItem::OnItemCreated(level);
    level.AddExplodeAwareItem(*this);
}

void ExplodeAwareItem::OnBeforeRemove() {
    SetDestroyed();
    SpriteBasedItem::OnBeforeRemove();
}

void ExplodeAwareItem::SetDestroyed() {
    _isDestroyed = true;
    if (board::Level* level = CurrentLevel()) level->RemoveExplodeAwareItem(*this);
}

}  // namespace items
