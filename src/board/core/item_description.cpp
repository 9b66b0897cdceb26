/*
 * Turns a tile's key and value entries into item properties; an entry that doesn't match is
 * skipped.
 */
#include "board/core/item_description.h"

#include <string_view>

namespace board {
namespace {

constexpr std::string_view kFrameKey = "Frame";
constexpr std::string_view kFrameOn = "1";

}  // namespace

ItemProperties ItemProperties::FromEntries(std::span<const MapFieldEntry> entries) {
    ItemProperties properties;
    for (const MapFieldEntry& entry : entries) {
        // One match is enough: a later "Frame" entry with another value doesn't clear the flag.
        if (entry.key == kFrameKey && entry.value == kFrameOn) properties.HasFrame = true;
    }
    return properties;
}

}  // namespace board
