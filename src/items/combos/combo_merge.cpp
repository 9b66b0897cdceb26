/*
 * Keeps the merged group and gives its cells back for falls a single time per group set; also
 * plays the creation burst.
 */
#include "items/combos/combo_merge.h"

#include "board/core/cell.h"
#include "board/core/item.h"
#include "board/upward/board_upward.h"
#include "engine/core/transform.h"
#include "items/effects/particle_templates.h"

#include <utility>

namespace items {

void ComboMerge::SetComboGroup(board::MatchGroup::Pooled group) {
    ComboMatchGroup = std::move(group);
    _groupHeld = ComboMatchGroup != nullptr;
}

void ComboMerge::AcceptFallsInGroup() {
    // The flag is cleared before the loop, so a repeated or nested call returns at once.
    // ComboMatchGroup itself stays readable.
    if (!std::exchange(_groupHeld, false) || !ComboMatchGroup) return;
    for (const engine::Handle<board::Cell>& handle : ComboMatchGroup->AllCells) {
        if (board::Cell* cell = handle.Get()) cell->AcceptsFallInside();
    }
}

void PlayComboCreationParticle(const board::Item& combo) {
    board::BoardUpward::PlayParticle({.name = RowOf(ParticleTemplate::ComboCreationParticle).name,
                                      .position = combo.transform().Position()});
}

}  // namespace items
