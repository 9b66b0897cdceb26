#pragma once
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/sprite_based_item.h"
#include "board/core/sprite_slot.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/play_board.h"
#include "fixtures/items/kind_legend.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

// What a player sees of a one-sprite item: its sprite and whether it shows.
inline std::string LookOf(const board::Item& item) {
    const auto* sprited = dynamic_cast<const board::SpriteBasedItem*>(&item);
    const board::SpriteSlot* slot = sprited != nullptr ? sprited->CurrentSpriteRenderer() : nullptr;
    if (slot == nullptr) return "no sprite";
    return slot->SpritePath() + (slot->Visible() ? "" : " (hidden)");
}

// The level's goals, by goal name and count.
inline void SetGoals(board::Level& level,
                     const std::vector<std::pair<std::string_view, int>>& goals) {
    level.Goals.clear();
    for (const auto& [name, count] : goals)
        level.Goals.emplace_back(name, count);
}

}  // namespace test
