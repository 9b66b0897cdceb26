#include "board/core/move_to_special_item_animation.h"

#include "board/core/cell.h"
#include "board/core/effect_holds.h"
#include "board/core/item.h"
#include "engine/core/game_object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"

#include <memory>

namespace board {

engine::Tween MoveToSpecialItemAnimation::MoveTo(Item& masterItem, Cell& target) {
    // The holds live with the item's clean-up handler: removal gives them back, and so does the
    // item's destruction without a removal (a torn-down board).
    auto holds = std::make_shared<EffectHolds>(masterItem.CurrentLevel());
    holds->HoldMechanicAnimation();
    holds->HoldFallBlocker();
    masterItem.SubscribeCleanUpResources([holds] { holds->Release(); });

    const engine::Handle<Item> self(masterItem);
    return engine::MoveTween(masterItem.gameObject(), target.GetFrozenPosition(), MoveDuration)
        .SetEase(engine::Ease::Back(engine::EaseMode::In, kOvershoot))
        .BindTo(masterItem.gameObject())
        .OnComplete([self] {
            if (Item* item = self.Get(); item != nullptr && !item->ReCycled()) item->RemoveSelf();
        });
}

}  // namespace board
