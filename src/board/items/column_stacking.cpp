/*
 * Walks each column from the highest y down and hands a stackable item the one just above it when
 * both have the same type.
 */
#include "board/items/column_stacking.h"

#include "board/grid/cell.h"
#include "board/grid/grid.h"
#include "board/items/item.h"
#include "board/items/item_capabilities.h"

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
            // A gap or an unstackable item breaks the run; a stackable item of another type starts
            // a new one.
            above = stacked != nullptr ? item : nullptr;
        }
    }
}

}  // namespace board
