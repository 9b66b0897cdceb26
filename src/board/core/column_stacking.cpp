/*
 * Walks each column from the top row down and calls StackUnder on a stacking item whose direct
 * upper neighbour has the same type, so a run passes its order on from item to item.
 */
#include "board/core/column_stacking.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"

namespace board {

void StackColumns(const Grid& grid) {
    for (int x = 0; x < grid.Width(); ++x) {
        const Item* above = nullptr;
        for (int y = grid.Height() - 1; y >= 0; --y) {
            const Cell* cell = grid.At(x, y);
            Item* item = cell != nullptr && cell->Exists() ? cell->CurrentItem() : nullptr;
            auto* stacked = dynamic_cast<IStackedInColumn*>(item);
            if (stacked != nullptr && above != nullptr &&
                above->GetItemType() == item->GetItemType()) {
                stacked->StackUnder(*above);
            }
            // A gap or an item that does not stack ends the run, so the next stacking item keeps
            // its own order.
            above = stacked != nullptr ? item : nullptr;
        }
    }
}

}  // namespace board
