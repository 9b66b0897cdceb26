#pragma once
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"
#include "items/fish/fish_prefabs.h"
#include "items/jelly/jelly_prefabs.h"

#include <string>
#include <string_view>
#include <vector>

namespace test {

// Board text of the fixture legend plus 'L' for a jelly and 'F' / 'f' for a fish facing right /
// left; they are put on the board after it is built, as the builder makes them.
inline std::vector<std::string> WithoutJellyAndFish(const std::vector<std::string_view>& rows) {
    std::vector<std::string> plain;
    for (std::string_view row : rows) {
        std::string line(row);
        for (char& c : line) {
            if (c == 'L' || c == 'F' || c == 'f') c = '-';
        }
        plain.push_back(line);
    }
    return plain;
}

// The item of `type` made by its kind's maker on the cell, counted on the board's level.
inline board::Item& PlaceKind(PlayBoard& board, int x, int y, board::ItemType type,
                              board::TiledEditorId tile) {
    engine::GameObject& container = *board.Hooks().itemContainer.Get();
    board::Item* item = type == board::ItemType::Jelly ? items::MakeJellyItem(type, tile, container)
                                                       : items::MakeFishItem(type, tile, container);
    board::Cell& cell = CellAt(board.GetGrid(), x, y);
    if (cell.HasItem()) cell.CurrentItem()->RemoveSelf();
    item->AfterPoolInit();
    item->OnItemCreated(board.GetLevel());
    item->transform().SetPosition(cell.GetFrozenPosition());
    item->SetCurrentCell(&cell);
    return *item;
}

inline void PlaceJellyAndFish(PlayBoard& board, const std::vector<std::string_view>& rows) {
    const int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r) {
        const std::string_view row = rows[static_cast<std::size_t>(r)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const int y = height - 1 - r;
            const char c = row[static_cast<std::size_t>(x)];
            if (c == 'L')
                PlaceKind(board, x, y, board::ItemType::Jelly, board::TiledEditorId::Jelly);
            if (c == 'F')
                PlaceKind(board, x, y, board::ItemType::Fish, board::TiledEditorId::Fish1);
            if (c == 'f')
                PlaceKind(board, x, y, board::ItemType::Fish, board::TiledEditorId::Fish2);
        }
    }
}

// The board in the fixture legend, with 'L' for jellies and 'F' for fish.
inline std::vector<std::string> JellyRows(PlayBoard& board) {
    std::vector<std::string> rows = board.Rows();
    board::Grid& grid = board.GetGrid();
    const int height = grid.Height();
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < grid.Width(); ++x) {
            const board::Cell* cell = grid.At(x, height - 1 - r);
            const board::Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
            if (item == nullptr) continue;
            char& c = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
            if (item->GetItemType() == board::ItemType::Jelly) c = 'L';
            if (item->GetItemType() == board::ItemType::Fish) c = 'F';
        }
    }
    return rows;
}

inline std::vector<std::string_view> ViewsOf(const std::vector<std::string>& rows) {
    return {rows.begin(), rows.end()};
}

// A play board whose text may hold jellies and fish.
class JellyBoard final {
public:
    JellyBoard(const std::vector<std::string_view>& rows, PlayBoard::Options options)
        : _plain(WithoutJellyAndFish(rows)), _board(ViewsOf(_plain), options) {
        PlaceJellyAndFish(_board, rows);
    }
    PlayBoard& operator*() { return _board; }
    PlayBoard* operator->() { return &_board; }

private:
    std::vector<std::string> _plain;
    PlayBoard _board;
};

}  // namespace test
