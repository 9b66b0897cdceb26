#pragma once
#include "board/levelfile/level_meta_data.h"
#include "level.pb.h"

#include <optional>
#include <string>

namespace board {

// Moves data between the generated protobuf classes and our model. Only the reader and the
// writer include this header: the generated code stays inside the level-file library.

// Fills `out` from a parsed message, enforcing what the library lets through: a known field that
// arrived with another wire type (the library files it as unknown) and text that is not UTF-8.
// Returns the error, naming the field, or none.
[[nodiscard]] std::optional<std::string> FromWire(const velmora::levelfile::wire::LevelMetaData& in,
                                                  LevelMetaData& out);

void ToWire(const LevelMetaData& in, velmora::levelfile::wire::LevelMetaData& out);

}  // namespace board
