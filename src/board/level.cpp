#include "board/level.h"

#include "engine/log.h"

namespace board {
namespace {

// Item types come from level data and casts; an unknown value must not index past the counters.
bool IsCountable(ItemType type) {
    const int value = ToInt(type);
    if (value >= 0 && value < kItemTypeCount) return true;
    engine::LogError("Level: item type ", value, " has no counter");
    return false;
}

}  // namespace

int Level::ItemCount(ItemType type) const {
    return IsCountable(type) ? ItemCounts[static_cast<std::size_t>(ToInt(type))] : 0;
}

void Level::IncreaseItemCount(ItemType type) {
    if (IsCountable(type)) ++ItemCounts[static_cast<std::size_t>(ToInt(type))];
}

void Level::DecreaseItemCount(ItemType type) {
    if (IsCountable(type)) --ItemCounts[static_cast<std::size_t>(ToInt(type))];
}

void Level::StopRefillIfNeeded(ItemType /*type*/) {}

}  // namespace board
