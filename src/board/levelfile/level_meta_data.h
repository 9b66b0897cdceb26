#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace board {

// The level-file model: one struct per message of the file, fields named as the file names them.
// An absent field keeps its default (0, false, empty text or list, no sub-message). Each message
// also keeps the raw records of field numbers it does not define, in file order, so that a writer
// can emit them again after the known fields; nothing in the game reads them.

struct MapFieldEntry {
    std::string key;
    std::string value;
    std::string unknownFields;
    bool operator==(const MapFieldEntry&) const = default;
};

struct TiledObjectMetaData {
    std::int32_t Id = 0;     // a TiledEditorId; on a cell, 0 means the board has no cell there
    std::int32_t Ratio = 0;  // weight of a group member, 0 counting as 1; unused on cells
    std::vector<MapFieldEntry> Properties;  // a list, not a map: order and duplicates are kept
    std::string unknownFields;
    bool operator==(const TiledObjectMetaData&) const = default;
};

struct CellMetaData {
    std::optional<TiledObjectMetaData> TiledObject;
    std::int32_t BubbleCount = 0;  // above 0 puts a bubble on the cell
    std::string unknownFields;
    bool operator==(const CellMetaData&) const = default;
};

struct GroupMetaData {
    std::string Name;  // "group" and a number
    std::int32_t Ratio = 0;
    bool ConditionAndIsUsed = false;
    std::int32_t GeneratePerTurn = 0;  // 0 means no limit
    std::vector<TiledObjectMetaData> Items;
    std::vector<MapFieldEntry> Conditions;  // "countof..." keys, values like "<3"
    std::int32_t DropInterval = 0;
    std::vector<std::int32_t> DropPosList;  // columns; empty means every refill column
    std::int32_t UseForDrop = 0;            // only 1 marks a drop group
    std::string unknownFields;
    bool operator==(const GroupMetaData&) const = default;
};

struct GoalMetaData {
    std::string Name;
    std::int32_t Count = 0;
    std::string unknownFields;
    bool operator==(const GoalMetaData&) const = default;
};

struct TutorialMetaData {
    std::int32_t Level = 0;
    std::vector<std::int32_t> Highlights;
    std::string Text;
    std::string unknownFields;
    bool operator==(const TutorialMetaData&) const = default;
};

struct LevelMetaData {
    std::string Name;
    std::int32_t Width = 0;
    std::int32_t Height = 0;  // counts the separator row and the predefined rows above it
    std::int32_t MoveCount = 0;
    std::vector<GoalMetaData> GoalList;
    // Width x Height cells, top row first, each row left to right: see CellIndex.
    std::vector<CellMetaData> CellList;
    std::vector<GroupMetaData> GroupList;
    std::vector<std::int32_t> Stars;  // ascending score thresholds
    std::optional<TutorialMetaData> Tutorial;
    std::string unknownFields;
    bool operator==(const LevelMetaData&) const = default;

    // The CellList index of column x, row y (row 0 at the bottom of the table).
    [[nodiscard]] std::int64_t CellIndex(int x, int y) const {
        return x + (std::int64_t{Height} - 1 - y) * Width;
    }
};

}  // namespace board
