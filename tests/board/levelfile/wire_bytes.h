#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Hand-made protobuf wire bytes for the level-file tests.
namespace wire_bytes {

inline std::string Varint(std::uint64_t value) {
    std::string out;
    do {
        std::uint8_t byte = value & 0x7Fu;
        value >>= 7;
        if (value != 0) byte |= 0x80u;
        out.push_back(static_cast<char>(byte));
    } while (value != 0);
    return out;
}

inline std::string Tag(int field, int wireType) {
    return Varint((static_cast<std::uint64_t>(field) << 3) | static_cast<std::uint64_t>(wireType));
}

// A varint field; negative int32 values take ten bytes, as the format says.
inline std::string Int(int field, std::int64_t value) {
    return Tag(field, 0) + Varint(static_cast<std::uint64_t>(value));
}

inline std::string Len(int field, std::string_view body) {
    return Tag(field, 2) + Varint(body.size()) + std::string(body);
}

// A level file around a message body: 4-byte big-endian length, then the body.
inline std::string File(std::string_view body) {
    const auto n = static_cast<std::uint32_t>(body.size());
    std::string out{static_cast<char>(n >> 24), static_cast<char>((n >> 16) & 0xFF),
                    static_cast<char>((n >> 8) & 0xFF), static_cast<char>(n & 0xFF)};
    return out + std::string(body);
}

}  // namespace wire_bytes
