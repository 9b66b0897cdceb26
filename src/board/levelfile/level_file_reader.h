#pragma once
#include "board/levelfile/level_meta_data.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace board {

// Why a level could not be had. Every status but Ok means: build no board, spend no life, go to
// the map.
enum class LevelReadStatus {
    Ok,
    Missing,      // no file at the level's path
    Empty,        // a file of zero bytes
    Malformed,    // bytes that are not a level file
    FailedCheck,  // a well-formed file whose content the board cannot be built from
};

[[nodiscard]] std::string_view ToString(LevelReadStatus status);

struct LevelReadResult {
    LevelReadStatus status = LevelReadStatus::Missing;
    std::optional<LevelMetaData> level;  // set exactly when status is Ok
    std::string message;                 // what went wrong and where; empty when Ok

    [[nodiscard]] bool IsOk() const { return status == LevelReadStatus::Ok; }
};

// Compiled levels are under 1 KB. A bigger file is refused before it is read, so that no file,
// however big, costs more than this to turn down.
inline constexpr std::size_t kMaxLevelFileBytes = 64 * 1024;

// "Stages/" + the number padded with '0' to at least four digits + "_stage": level 7 is
// "Stages/0007_stage", level 12345 "Stages/12345_stage".
[[nodiscard]] std::string LevelResourcePath(int levelNo);

// Container and message only: a 4-byte big-endian length, then one LevelMetaData; bytes after it
// are ignored. Ok, Empty or Malformed; Malformed too for more than kMaxLevelFileBytes. For tools
// that must show a file the game would refuse.
[[nodiscard]] LevelReadResult ParseLevelBytes(std::string_view bytes);

// ParseLevelBytes plus the load checks (board size, cell count, group names, conditions, goals,
// move limit of level `levelNo`). The table size is checked before the model is built; the
// message names the first problem only.
[[nodiscard]] LevelReadResult ReadLevelBytes(std::string_view bytes, int levelNo);

// ParseLevelBytes of the file at `path`, refusing a file too big for a level before reading it.
[[nodiscard]] LevelReadResult ParseLevelFile(const std::filesystem::path& path);

// The level file of level `levelNo` from the packaged assets. Logs nothing: the caller says what
// it does instead.
[[nodiscard]] LevelReadResult ReadLevelFile(int levelNo);

}  // namespace board
