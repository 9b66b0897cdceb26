#pragma once
#include "board/kinds/item_type.h"
#include "board/levelfile/tutorial_table.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace board {

// How a kind's tutorial cells must hold it when the kind arrives.
enum class TutorialCellRule {
    Every,    // each cell holds the kind (a 2x2 item covers it, a frame frames it)
    Some,     // the cells are on the board and at least one holds the kind
    Masters,  // each cell is the bottom-left cell of one of the kind's 2x2 items
};

// The level where a kind first appears (on the board, in a refill or as a goal) and the cells its
// tutorial points at there. No level before it may hold the kind; later ones mix it in freely.
struct Introduction {
    int level = 0;
    ItemType kind = ItemType::None;
    std::string_view name;  // as a player would say it: "metal crate"
    // The cells of the level's tutorial; empty for a kind that arrives without one.
    std::span<const CellPoint> cells;
    TutorialCellRule rule = TutorialCellRule::Every;
};

// Every kind that arrives at a level, in level order. Cubes, the empty cell and the special
// items are there from level 1.
[[nodiscard]] std::span<const Introduction> Introductions();

// The row of a kind (the carrot follows the hat that throws it), or none for a kind that is there
// from the start.
[[nodiscard]] const Introduction* IntroductionOf(ItemType kind);

// The table as JSON, for the level generator.
[[nodiscard]] std::string IntroductionsJson();

}  // namespace board
