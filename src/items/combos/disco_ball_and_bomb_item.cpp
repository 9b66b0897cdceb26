/*
 * Makes the bomb that a ray leaves on a cell, passing on the combo's EffectiveItemType; a failed
 * creation yields null.
 */
#include "items/combos/disco_ball_and_bomb_item.h"

#include "board/core/effect_requests.h"
#include "board/core/special_item.h"
#include "board/upward/board_upward.h"

namespace items {

board::SpecialItem* DiscoBallAndBombItem::CreateSpecialItem(board::Cell& cell) {
    return dynamic_cast<board::SpecialItem*>(
        board::MakeSpecialItem(board::ItemType::Bomb, EffectiveItemType, cell));
}

}  // namespace items
