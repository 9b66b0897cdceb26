/*
 * Forwards the board's requests to the effects and makers that BoardUpward offers, looked up anew
 * on each call, so the core runs without them.
 */
#include "board/core/effect_requests.h"

#include "board/core/level.h"
#include "board/upward/board_upward.h"

#include <utility>

namespace board {

void RequestCollect(const CollectRequest& request) {
    if (BoardEffects* effects = BoardUpward::Get<BoardEffects>()) {
        effects->StartCollect(request);
    } else if (request.level != nullptr) {
        request.level->DecreaseGoal(request.type, true);
    }
}

Item* MakeSpecialItem(ItemType type, MatchType color, Cell& cell) {
    BoardMakers* makers = BoardUpward::Get<BoardMakers>();
    return makers != nullptr ? makers->CreateSpecialItem(type, color, cell) : nullptr;
}

Item* MakeComboItem(MatchGroup::Pooled group, engine::Vec3 position) {
    BoardMakers* makers = BoardUpward::Get<BoardMakers>();
    // The pooled group is moved on to the maker; without makers it ends with this function's
    // parameter.
    return makers != nullptr ? makers->CreateComboItem(std::move(group), position) : nullptr;
}

}  // namespace board
