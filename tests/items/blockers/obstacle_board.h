#pragma once
#include "board/core/cell.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/sprite_based_item.h"
#include "board/core/sprite_slot.h"
#include "board/kinds/item_type.h"
#include "board/kinds/tiled_editor_id.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"
#include "items/blockers/blocker_prefabs.h"
#include "items/colored/colored_prefabs.h"
#include "items/ducks/duck_prefabs.h"
#include "items/multicell/multicell_prefabs.h"

#include <string>

namespace test {

// The obstacle of a tile put on the cell, made and counted as the factory does. A 2x2 item takes
// the cells up and to the right as well; they are expected empty ('-').
inline board::Item& PlaceObstacle(PlayBoard& board, int x, int y, board::ItemType type,
                                  board::TiledEditorId tile) {
    engine::GameObject& container = *board.Hooks().itemContainer.Get();
    board::Item* item = items::MakeBlockerItem(type, tile, container);
    if (item == nullptr) item = items::MakeColoredItem(type, tile, container);
    if (item == nullptr) item = items::MakeMultiCellItem(type, tile, container);
    if (item == nullptr) item = items::MakeDuckItem(type, tile, container);
    board::Cell& cell = CellAt(board.GetGrid(), x, y);
    if (cell.HasItem()) cell.CurrentItem()->RemoveSelf();
    item->AfterPoolInit();
    item->OnItemCreated(board.GetLevel());
    item->transform().SetPosition(cell.GetFrozenPosition());
    item->SetCurrentCell(&cell);
    return *item;
}

// What a player sees of a one-sprite item: its sprite and whether it shows.
inline std::string LookOf(const board::Item& item) {
    const auto* sprited = dynamic_cast<const board::SpriteBasedItem*>(&item);
    const board::SpriteSlot* slot = sprited != nullptr ? sprited->CurrentSpriteRenderer() : nullptr;
    if (slot == nullptr) return "no sprite";
    return slot->SpritePath() + (slot->Visible() ? "" : " (hidden)");
}

}  // namespace test
