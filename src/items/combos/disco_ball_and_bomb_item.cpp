#include "items/combos/disco_ball_and_bomb_item.h"

#include "board/items/special_item.h"
#include "board/play/gameplay_hooks.h"

namespace items {

board::SpecialItem* DiscoBallAndBombItem::CreateSpecialItem(board::Cell& cell) {
    return dynamic_cast<board::SpecialItem*>(board::GameplayHooks::Current().CreateSpecialItem(
        board::ItemType::Bomb, EffectiveItemType, cell));
}

}  // namespace items
