/*
 * Asks the grid each frame for the match group of each resting special item and passes on whether
 * that group can make a combo.
 */
#include "items/combos/combo_hints.h"

#include "board/fall/fall_manager.h"
#include "board/grid/cell.h"
#include "board/grid/grid.h"
#include "board/items/special_item.h"
#include "board/taps/tap_listener.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace items {

void ComboHints::Update() {
    const board::TapListener* taps = board::TapListener::Instance();
    // A missing listener yields a null grid, so the grid test below also keeps taps from being
    // read when it is null.
    board::Grid* grid = taps != nullptr ? taps->CurrentGrid() : nullptr;
    // While anything moves or taps are held the last answer stands.
    if (grid == nullptr || taps->BlockRequests() > 0 ||
        board::FallManager::AreThereActiveAnimations()) {
        return;
    }
    for (board::Cell* cell : grid->WalkOnExistings()) {
        if (cell == nullptr || !cell->HasItem()) continue;
        auto* special = dynamic_cast<board::SpecialItem*>(cell->CurrentItem());
        if (special == nullptr || special->IsFalling()) continue;
        const board::MatchGroup::Pooled group = grid->GetMatch(cell);
        // Called with false too, so an earlier hint goes away; no group counts as no combo.
        special->DisplayComboHint(group != nullptr && group->CanGenerateCombo);
    }
}

ComboHints& CreateComboHints() {
    return engine::CreateGameObject("ComboHints").AddComponent<ComboHints>();
}

}  // namespace items
