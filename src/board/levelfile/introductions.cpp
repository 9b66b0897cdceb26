/*
 * Builds, at compile time, the table that says at which level a kind arrives, pairing each row
 * with the cells the tutorial table lists for that level. Introductions() gives out a view of that
 * one constant table, and both the lookup by kind and the JSON writer walk it through that view.
 * The table lives as long as the program, so row pointers handed to callers stay valid.
 */
#include "board/levelfile/introductions.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace board {
namespace {

// The cells of the tutorial that opens `level`; none when the level has no tutorial.
constexpr std::span<const CellPoint> TutorialCellsOf(int level) {
    for (const TutorialRow& row : kTutorialTable) {
        if (row.level == level) return row.cells;
    }
    return {};
}

// A kind's arrival at `level`, at the cells its tutorial there points at.
constexpr Introduction Arrives(int level, ItemType kind, std::string_view name,
                               TutorialCellRule rule = TutorialCellRule::Every) {
    return {
        .level = level, .kind = kind, .name = name, .cells = TutorialCellsOf(level), .rule = rule};
}

constexpr auto kIntroductions = [] {
    using enum ItemType;
    using enum TutorialCellRule;
    // Arrives() finds the cells by level number alone: a level the tutorial table doesn't list
    // compiles and gives a row with empty cells. Rows must stay in level order by hand, as nothing
    // here sorts them.
    return std::array{
        Arrives(6, Crate, "crate"),
        Arrives(9, Duck, "duck"),
        Arrives(11, GiantDuck, "giant duck"),
        Arrives(15, Bubble, "bubble", Some),
        Arrives(21, Balloon, "balloon"),
        Arrives(31, Fish, "fish"),
        Arrives(41, ColoredCrate, "coloured crate"),
        Arrives(51, LightBulb, "light bulb"),
        Arrives(61, MetalCrate, "metal crate"),
        Arrives(71, Frame, "frame"),
        Arrives(81, Pinata, "pinata"),
        Arrives(101, CanToss, "can toss"),
        Arrives(121, ColoredBalloon, "coloured balloon"),
        Arrives(141, Jelly, "jelly"),
        Arrives(161, GiantPinata, "giant pinata", Masters),
        Arrives(181, WaterMelon, "watermelon"),
        Arrives(201, Soda, "soda"),
        Arrives(241, Oyster, "oyster"),
        Arrives(281, Honey, "honey", Some),
        Arrives(321, MagicHat, "magic hat"),
        Arrives(351, EasterEgg, "easter egg"),
        Arrives(401, Diamond, "diamond"),
    };
}();

// Index 2 is the third row, after crate and duck. A row inserted above it shifts the index, which
// must then follow.
static_assert(kIntroductions[2].cells.empty(), "the giant duck arrives without a tutorial");

std::string_view RuleName(TutorialCellRule rule) {
    switch (rule) {
        case TutorialCellRule::Every:
            return "every";
        case TutorialCellRule::Some:
            return "some";
        case TutorialCellRule::Masters:
            return "masters";
    }
    return "every";
}

}  // namespace

std::span<const Introduction> Introductions() {
    return kIntroductions;
}

const Introduction* IntroductionOf(ItemType kind) {
    // The carrot has no row of its own, so it's looked up as the hat and gets level 321.
    const ItemType row = kind == ItemType::Carrot ? ItemType::MagicHat : kind;
    for (const Introduction& introduction : Introductions()) {
        if (introduction.kind == row) return &introduction;
    }
    return nullptr;
}

std::string IntroductionsJson() {
    std::string text = "[\n";
    bool first = true;
    for (const Introduction& row : Introductions()) {
        std::string cells;
        // An empty string marks the first cell, so cells (2, 3) and (3, 3) become "[2, 3], [3,
        // 3]".
        for (const CellPoint& cell : row.cells)
            cells += fmt::format("{}[{}, {}]", cells.empty() ? "" : ", ", cell.x, cell.y);
        text += fmt::format(
            "{}  {{\"level\": {}, \"kind\": \"{}\", \"rule\": \"{}\", \"cells\": [{}]}}",
            first ? "" : ",\n", row.level, row.name, RuleName(row.rule), cells);
        first = false;
    }
    return text + "\n]\n";
}

}  // namespace board
