#pragma once
#include "board/levelfile/level_meta_data.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace board {

// Load: what the game refuses, because no sound board can be built from it (the map road).
// Authoring: Load plus what levelc refuses in a level source, things the game would cope with but
// that are surely a mistake (unknown tile ids, a goal name it would drop, unordered stars...), and
// a kind before the level that brings it or missing from its tutorial's cells there.
// TestBoard: Authoring without the level's kind rules, for boards kept to test the kinds they show.
enum class CheckScope { Load, Authoring, TestBoard };

struct LevelProblem {
    std::string field;    // where, in the file's terms: "GoalList[1].Name"
    std::string value;    // the offending value as written, text quoted
    std::string message;  // what is wrong with it

    [[nodiscard]] std::string Text() const;  // "GoalList[1].Name \"redcube\": not a goal name"
};

// Boards have at most this many playable columns and rows: several tables are nine wide.
inline constexpr int kMaxBoardColumns = 9;
inline constexpr int kMaxBoardRows = 9;
// A level's cell table (the board, a separator row and the predefined rows above it) has at most
// this many rows: far above any real level, and low enough that a hostile file is refused before
// its cells are looked at.
inline constexpr int kMaxTableRows = 100;

// The weights of a group's members (a ratio of 0 counts as 1) add up to at most this, so the
// cumulative weights a refill draws from always fit an int.
inline constexpr std::int64_t kMaxGroupWeight = 1'000'000;

// The first problem with the size of a cell table of `width` x `height` holding `cellCount`
// cells, or none. Reads no cell, so a reader can run it before it builds the model.
[[nodiscard]] std::optional<LevelProblem> TableSizeProblem(std::int64_t width, std::int64_t height,
                                                           std::size_t cellCount);

// The rows of the board below the separator row, found from the bottom in column 0 as the
// builder does; Height when there is none. Needs a CellList of Width x Height cells.
[[nodiscard]] int PlayableRows(const LevelMetaData& level);

// Every problem found, in field order; empty when the level passes. `levelNo` decides the move
// limit; without it the move limit is not checked.
[[nodiscard]] std::vector<LevelProblem> CheckLevel(const LevelMetaData& level,
                                                   std::optional<int> levelNo, CheckScope scope);

// The first problem CheckLevel would report, found without looking further.
[[nodiscard]] std::optional<LevelProblem> FirstProblem(const LevelMetaData& level,
                                                       std::optional<int> levelNo,
                                                       CheckScope scope);

}  // namespace board
