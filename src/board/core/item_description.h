#pragma once
#include "board/kinds/item_type.h"
#include "board/kinds/tiled_editor_id.h"
#include "board/levelfile/level_meta_data.h"

#include <optional>
#include <span>

namespace board {

// What a level file says about an item beyond its tile: only "Frame" = "1" is read.
struct ItemProperties {
    bool HasFrame = false;

    // Exact, case-sensitive: "frame" or "1 " do not frame the item.
    [[nodiscard]] static ItemProperties FromEntries(std::span<const MapFieldEntry> entries);
    bool operator==(const ItemProperties&) const = default;
};

// An item to be made: its kind, the tile it came from (None for most refills) and its
// properties. The default record (Ready false) means "nothing".
struct ItemDescription {
    board::ItemType ItemType = board::ItemType::None;
    board::TiledEditorId TiledEditorId = board::TiledEditorId::None;
    std::optional<ItemProperties> Properties;
    bool Ready = false;

    ItemDescription() = default;
    ItemDescription(board::ItemType type, board::TiledEditorId tile,
                    std::optional<ItemProperties> properties = std::nullopt)
        : ItemType(type), TiledEditorId(tile), Properties(properties), Ready(true) {}

    [[nodiscard]] bool HasFrame() const { return Properties && Properties->HasFrame; }
    bool operator==(const ItemDescription&) const = default;
};

// The tile of a cell while its item is made.
struct CellData {
    int TiledObjectId = 0;
};

}  // namespace board
