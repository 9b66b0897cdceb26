#pragma once
#include "board/levelfile/level_meta_data.h"

#include <string>

namespace board {

// The bytes of a level file: a 4-byte big-endian length, then the message. Every field is
// written (repeated integers unpacked) except DropInterval and UseForDrop when 0 and absent
// sub-messages; kept unknown records follow the known fields of their message. Tools only.
[[nodiscard]] std::string WriteLevelBytes(const LevelMetaData& level);

}  // namespace board
