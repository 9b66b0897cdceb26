/*
 * Serializes a level model through its protobuf message and puts the message's size in front, in
 * the layout the level file reader expects.
 */
#include "board/levelfile/level_file_writer.h"

#include "board/levelfile/wire_conversion.h"

#include <cstdint>

namespace board {

std::string WriteLevelBytes(const LevelMetaData& level) {
    velmora::levelfile::wire::LevelMetaData message;
    ToWire(level, message);
    const std::string body = message.SerializeAsString();
    const auto length = static_cast<std::uint32_t>(body.size());
    std::string bytes;
    bytes.reserve(body.size() + 4);
    // Most significant byte first: 300 becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>((length >> shift) & 0xFFu));
    }
    bytes += body;
    return bytes;
}

}  // namespace board
