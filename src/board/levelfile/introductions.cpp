#include "board/levelfile/introductions.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>

namespace board {
namespace {

using Cells = std::vector<BoardCell>;

// x from `first` to `last` of each row in `rows`, row by row.
Cells Rows(int first, int last, std::initializer_list<int> rows) {
    Cells cells;
    for (const int y : rows) {
        for (int x = first; x <= last; ++x)
            cells.push_back({x, y});
    }
    return cells;
}

// The square of columns x0..x1 and rows y0..y1.
Cells Block(int x0, int x1, int y0, int y1) {
    Cells cells;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x)
            cells.push_back({x, y});
    }
    return cells;
}

Cells Join(std::initializer_list<Cells> parts) {
    Cells cells;
    for (const Cells& part : parts)
        cells.insert(cells.end(), part.begin(), part.end());
    return cells;
}

// Twelve cells along the edges of a 9 x 9 board: the odd rows of both side columns and the odd
// columns of the bottom row.
Cells EdgeCells() {
    return {{0, 1}, {0, 3}, {0, 5}, {0, 7}, {8, 1}, {8, 3},
            {8, 5}, {8, 7}, {1, 0}, {3, 0}, {5, 0}, {7, 0}};
}

std::vector<Introduction> MakeTable() {
    using enum ItemType;
    using enum TutorialCellRule;
    return {
        {6, Crate, "crate", Rows(0, 8, {0, 1, 4, 5}), Every},
        {9, Duck, "duck", {{1, 8}, {4, 8}, {7, 8}}, Every},
        {11, GiantDuck, "giant duck", {}, Every},
        {15, Bubble, "bubble", Block(1, 5, 1, 5), Some},
        {21, Balloon, "balloon", Rows(0, 7, {0, 1, 2, 4, 5, 6}), Every},
        {31, Fish, "fish", EdgeCells(), Every},
        {41, ColoredCrate, "coloured crate",
         Join({Rows(0, 3, {1, 2, 5, 6}), Rows(5, 8, {1, 2, 5, 6})}), Every},
        {51,
         LightBulb,
         "light bulb",
         {{0, 0},
          {4, 0},
          {8, 0},
          {2, 1},
          {6, 1},
          {4, 2},
          {0, 3},
          {2, 3},
          {6, 3},
          {8, 3},
          {4, 4},
          {2, 5},
          {6, 5},
          {0, 6},
          {4, 6},
          {8, 6}},
         Every},
        {61, MetalCrate, "metal crate", Rows(0, 8, {0, 1}), Every},
        {71, Frame, "frame",
         Join({Rows(0, 6, {0}), Block(0, 0, 1, 5), Block(6, 6, 1, 5), Rows(0, 6, {6})}), Every},
        {81,
         Pinata,
         "pinata",
         {{4, 0}, {2, 2}, {6, 2}, {4, 3}, {0, 4}, {3, 4}, {5, 4}, {8, 4}, {4, 5}, {2, 6}, {6, 6}},
         Every},
        {101, CanToss, "can toss",
         Join({Block(1, 2, 1, 2), Block(5, 6, 1, 2), Block(1, 2, 5, 6), Block(5, 6, 5, 6)}), Every},
        {121,
         ColoredBalloon,
         "coloured balloon",
         {{0, 2}, {0, 6}, {2, 0}, {2, 4}, {4, 2}, {4, 6}, {6, 0}, {6, 4}, {8, 2}, {8, 6}},
         Every},
        {141, Jelly, "jelly",
         Join({Block(0, 2, 3, 5), Block(3, 5, 0, 2), Block(3, 5, 6, 8), Block(6, 8, 3, 5)}), Every},
        {161, GiantPinata, "giant pinata", {{1, 1}, {3, 4}, {5, 1}}, Masters},
        {181, WaterMelon, "watermelon", Rows(2, 6, {2, 4, 6}), Every},
        {201, Soda, "soda", Join({Block(1, 2, 1, 2), Block(3, 4, 5, 6), Block(5, 6, 1, 2)}), Every},
        {241,
         Oyster,
         "oyster",
         {{0, 4},
          {1, 1},
          {1, 7},
          {2, 3},
          {2, 5},
          {4, 0},
          {4, 2},
          {4, 4},
          {4, 6},
          {4, 8},
          {6, 3},
          {6, 5},
          {7, 1},
          {7, 7},
          {8, 4}},
         Every},
        {281, Honey, "honey", Rows(0, 8, {0, 1, 2, 3, 4}), Some},
        {321, MagicHat, "magic hat", EdgeCells(), Every},
        {351, EasterEgg, "easter egg", Rows(0, 6, {1, 4}), Every},
        {401, Diamond, "diamond", Rows(0, 8, {0, 2, 4, 6, 8}), Every},
    };
}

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
    static const std::vector<Introduction> table = MakeTable();
    return table;
}

const Introduction* IntroductionOf(ItemType kind) {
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
        for (const BoardCell& cell : row.cells)
            cells += fmt::format("{}[{}, {}]", cells.empty() ? "" : ", ", cell.x, cell.y);
        text += fmt::format(
            "{}  {{\"level\": {}, \"kind\": \"{}\", \"rule\": \"{}\", \"cells\": [{}]}}",
            first ? "" : ",\n", row.level, row.name, RuleName(row.rule), cells);
        first = false;
    }
    return text + "\n]\n";
}

}  // namespace board
