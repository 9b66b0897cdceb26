#pragma once
#include "board/core/cell.h"
#include "board/core/item.h"
#include "board/core/item_description.h"
#include "board/core/item_factory.h"
#include "board/core/level.h"
#include "engine/core/transform.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"

#include <string_view>
#include <vector>

namespace test {

// The item of a tile put on the cell by the item factory, framed when asked, counted on the
// board's level.
inline board::Item& PlaceMade(PlayBoard& board, int x, int y, board::ItemType type,
                              board::TiledEditorId tile, bool framed = false) {
    board::ItemFactory factory;
    factory.SetItemContainer(*board.Hooks().itemContainer.Get());
    factory.SetCurrentLevel(&board.GetLevel());
    board::Item* item = factory.CreateItem({type, tile, board::ItemProperties{.HasFrame = framed}});
    board::Cell& cell = CellAt(board.GetGrid(), x, y);
    if (cell.HasItem()) cell.CurrentItem()->RemoveSelf();
    item->transform().SetPosition(cell.GetFrozenPosition());
    item->SetCurrentCell(&cell);
    return *item;
}

// The level's goals, by goal name and count.
inline void SetGoals(board::Level& level,
                     const std::vector<std::pair<std::string_view, int>>& goals) {
    level.Goals.clear();
    for (const auto& [name, count] : goals)
        level.Goals.emplace_back(name, count);
}

}  // namespace test
