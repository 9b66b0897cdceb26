#pragma once
#include "board/levelfile/level_meta_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace board {

// The level sources' JSON form (levels/README.md describes it): the board as rows of tile ids,
// top row first, and the rest by name. Reading is strict, an unknown key or a value of the wrong
// type is an error naming the key, so typos in a level source never pass silently.

struct LevelJsonResult {
    std::optional<LevelMetaData> level;
    std::string error;  // "goals[1].count: must be an integer"; empty when level is set
};

[[nodiscard]] LevelJsonResult LevelFromJson(std::string_view text);

struct LevelJsonDump {
    std::string text;
    // What the JSON form cannot show (kept unknown records, cells without an object, cell ratios).
    std::vector<std::string> notes;
};

// A level in the same form LevelFromJson reads, so that a dump compiles back to the same level.
[[nodiscard]] LevelJsonDump LevelToJson(const LevelMetaData& level);

}  // namespace board
