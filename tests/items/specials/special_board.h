#pragma once
#include "board/core/board_prefabs.h"
#include "board/core/cell.h"
#include "board/core/item.h"
#include "board/core/item_factory.h"
#include "board/core/level.h"
#include "board/core/solid_color_item.h"
#include "board/kinds/item_type.h"
#include "board/kinds/tiled_editor_id.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"
#include "fixtures/items/kind_legend.h"
#include "items/kinds/item_kinds.h"

#include <vector>

namespace test {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

// Swaps the cell's item for a new cube of the colour (a newcomer the effects never chose).
inline board::Item& ReplaceWithNewCube(PlayBoard& board, int x, int y, board::MatchType color) {
    board::Cell& cell = CellAt(board.GetGrid(), x, y);
    if (cell.HasItem()) cell.CurrentItem()->RemoveSelf();
    board::Item& newcomer =
        board::CreateSolidColorItem(*board.Hooks().itemContainer.Get(), board::CubeItemType(color));
    newcomer.transform().SetPosition(cell.GetFrozenPosition());
    cell.SetCurrentItem(&newcomer);
    return newcomer;
}

// Big blasts leave real special items, made by the item factory: rockets of the tile (horizontal
// unless told), bombs and balls of the group's colour.
inline void MakeRealSpecials(PlayBoard& board,
                             board::TiledEditorId rocket = board::TiledEditorId::RocketHorizantal) {
    items::RegisterAllItemKinds();
    board.Hooks().makeSpecial = [&board, rocket](board::ItemType type, board::MatchType color,
                                                 board::Cell& /*cell*/,
                                                 engine::GameObject& container) {
        board::TiledEditorId tile = board::TiledEditorId::Bomb;
        if (type == board::ItemType::Rocket) tile = rocket;
        if (type == board::ItemType::DiscoBall) {
            tile = static_cast<board::TiledEditorId>(
                static_cast<int>(board::TiledEditorId::DiscoBallColor1) + static_cast<int>(color));
        }
        board::ItemFactory factory;
        factory.SetItemContainer(container);
        factory.SetCurrentLevel(&board.GetLevel());
        return factory.CreateItem({type, tile});
    };
}

// Seconds of play until `done` holds (at most `maxSeconds`), stepping 60 Hz frames.
template <class Done>
float SecondsUntil(PlayBoard& board, Done done, float maxSeconds = 10.0f) {
    float elapsed = 0.0f;
    while (!done() && elapsed < maxSeconds) {
        board.Step();
        elapsed += kFrameSeconds;
    }
    return elapsed;
}

}  // namespace test
