/*
 * Holds, as compile-time data, what a level's tutorial shows: text keys, panel positions,
 * highlighted cells, finger target and booster button. RowCells and Joined build the regular cell
 * patterns as fixed arrays, the irregular ones are written out by hand, and the rows of
 * kTutorialTable view those arrays through spans. The arrays therefore stay at namespace scope, so
 * that they live as long as the table. TutorialRowOf takes a level number and gives a pointer into
 * the table, or null. The asserts at the end check a few entries while compiling.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Which level opens with which tutorial, and where each one points: one table, so that the
// level designers (and the check over the level files) read the cells a tutorial needs from here.
namespace board {

// The kind decides which fields of a TutorialRow are filled. In the table, BoosterButton rows set
// boosterId and leave cells empty, the Hammer row sets both, and the highlight rows set cells but
// no finger.
enum class TutorialKind : std::int32_t {
    Scripted,        // levels 1-5, 9 and 15: their own steps
    HighlightItems,  // lifts the items in its cells above the dim
    HighlightCells,  // marks its cells
    Hammer,          // level 10: the hammer button, then one cell
    BoosterButton,   // levels 13, 17, 20: one booster button
};

// What a tutorial's cells must hold in the level file (the check reads it).
enum class TaughtKind : std::int32_t {
    // The default of TutorialRow::taught. The booster button rows and the rows from level 51 on
    // leave it at this, so the table states no requirement for their cells.
    Any,
    SameColorGroup,  // one colour of cubes across all the cells: a group to tap
    RocketAndDisco,  // a rocket on the first cell, a disco ball on the second
    Crate,
    Duck,
    Balloon,
    Fish,
    ColoredCrate,
    Bubble,      // every bubble of the level inside the cells, on a cube that can blast there
    HammerCell,  // the cell exists and holds something the hammer breaks
};

// A board cell: x from the left, y from the bottom row.
struct CellPoint {
    // Both default to 0, which names the real bottom-left cell and not an empty point. A row
    // without a hand therefore needs an empty optional for finger.
    int x = 0;
    int y = 0;
    constexpr bool operator==(const CellPoint&) const = default;
};

// A point on the board in cell units (cell (x, y) stands at (x, y)).
struct BoardPoint {
    // Floats, because a panel may stand between cells: {3, 7.8f} is column 3, four fifths of the
    // way from row 7 to row 8.
    float x = 0;
    float y = 0;
};

inline constexpr float kDefaultFontSize = 0.59f;
// The button order is not the level order: level 13 uses button 2, level 17 button 1 and level 20
// button 3.
inline constexpr int kBoosterButtonCount = 4;  // 0 hammer, 1 anvil, 2 boxing glove, 3 shuffle

// The table's rows use designated initializers, so a field left out takes the default given here,
// and the fields have to be named in the order they are declared in.
struct TutorialRow {
    int level = 0;
    TutorialKind kind = TutorialKind::Scripted;
    // Text keys in step order (the second is empty for one-text tutorials).
    std::string_view key;
    // Set by the rows of levels 1 to 4 and 10. Level 1 has a second text but no secondPanel, so an
    // empty secondPanel does not mean that there is only one step.
    std::string_view secondKey;
    BoardPoint panel;
    float fontSize = kDefaultFontSize;
    // A view, not a copy: the row holds a pointer and a length, so the array behind it must
    // outlive the row. Empty for the booster button rows. The order of the cells can matter, see
    // TaughtKind::RocketAndDisco.
    std::span<const CellPoint> cells;
    TaughtKind taught = TaughtKind::Any;
    // Where the hand taps first; none: no hand.
    std::optional<CellPoint> finger;
    // The second text's panel (scripted two-step tutorials).
    std::optional<BoardPoint> secondPanel;
    // Booster button index for the booster kinds; -1 for none.
    int boosterId = -1;
    // Once completed, the tutorial is not shown again; empty: shown until the level is won.
    std::string_view onceKey;
    // The least the player must own of the booster taught, for the hammer kind.
    int boostersNeeded = 0;
};

// Cells x `fromX`..`toX` of each row in `rows`, row by row, x rising.
template <std::size_t N>
constexpr std::array<CellPoint, N> RowCells(int fromX, int toX, std::span<const int> rows) {
    // N cannot be deduced from the arguments, so the caller spells it out, and it must equal
    // columns times rows. For kLevel6 that is 9 columns (0 to 8) times 4 rows, 36. With a larger N
    // the slots not reached keep the value set here, (0, 0), which is a real cell.
    std::array<CellPoint, N> cells{};
    std::size_t next = 0;
    for (const int y : rows) {
        // Both bounds are inclusive, so fromX equal to toX gives a single column. The test on next
        // keeps the writes inside the array: with a smaller N the cells past it are dropped
        // without an error.
        for (int x = fromX; x <= toX && next < N; ++x)
            cells[next++] = {x, y};
    }
    return cells;
}

// Two blocks of rows joined: the first list, then the second.
template <std::size_t A, std::size_t B>
constexpr std::array<CellPoint, A + B> Joined(const std::array<CellPoint, A>& first,
                                              const std::array<CellPoint, B>& second) {
    // Sizes are deduced here, so joins nest without counting. Nothing is merged: blocks that
    // overlap would list a cell twice.
    std::array<CellPoint, A + B> cells{};
    std::copy(first.begin(), first.end(), cells.begin());
    std::copy(second.begin(), second.end(), cells.begin() + A);
    return cells;
}

namespace table_cells {

// The names spell out the rows in each list. RowCells takes lists of different lengths through its
// span, and the order in a list becomes the order of the cells.
inline constexpr std::array<int, 4> kRows0145{0, 1, 4, 5};
inline constexpr std::array<int, 6> kRows012456{0, 1, 2, 4, 5, 6};
inline constexpr std::array<int, 4> kRows1256{1, 2, 5, 6};
inline constexpr std::array<int, 2> kRows01{0, 1};
inline constexpr std::array<int, 1> kRow0{0};
inline constexpr std::array<int, 1> kRow6{6};
// Serves the block of level 15 and also the two side columns of level 71, where rows 0 and 6 are
// left out because the edges already hold the corners.
inline constexpr std::array<int, 5> kRows12345{1, 2, 3, 4, 5};
inline constexpr std::array<int, 3> kRows246{2, 4, 6};
inline constexpr std::array<int, 5> kRows0To4{0, 1, 2, 3, 4};
inline constexpr std::array<int, 5> kRows02468{0, 2, 4, 6, 8};
inline constexpr std::array<int, 2> kRows14{1, 4};
inline constexpr std::array<int, 2> kRows12{1, 2};
inline constexpr std::array<int, 2> kRows56{5, 6};
inline constexpr std::array<int, 3> kRows345{3, 4, 5};
inline constexpr std::array<int, 3> kRows012{0, 1, 2};
inline constexpr std::array<int, 3> kRows678{6, 7, 8};

inline constexpr std::array<CellPoint, 2> kLevel1{{{3, 3}, {3, 4}}};
inline constexpr std::array<CellPoint, 5> kLevel2{{{2, 4}, {2, 5}, {3, 4}, {3, 5}, {3, 6}}};
inline constexpr std::array<CellPoint, 7> kLevel3{
    {{3, 4}, {3, 5}, {4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}}};
inline constexpr std::array<CellPoint, 9> kLevel4{
    {{2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 4}, {4, 5}, {5, 4}, {5, 5}, {6, 4}}};
// The order counts here: the row asks for RocketAndDisco, so (3, 4) is the rocket's cell and (4,
// 4), where the finger points, the disco ball's.
inline constexpr std::array<CellPoint, 2> kLevel5{{{3, 4}, {4, 4}}};
inline constexpr auto kLevel6 = RowCells<36>(0, 8, kRows0145);
inline constexpr std::array<CellPoint, 3> kLevel9{{{1, 8}, {4, 8}, {7, 8}}};
inline constexpr std::array<CellPoint, 1> kLevel10{{{4, 0}}};
inline constexpr auto kLevel15 = RowCells<25>(1, 5, kRows12345);
inline constexpr auto kLevel21 = RowCells<48>(0, 7, kRows012456);
// Odd positions only, along column 0, column 8 and row 0, so the corners are not included.
// kLevel321 lists the same twelve cells in another order.
inline constexpr std::array<CellPoint, 12> kLevel31{{{0, 1},
                                                     {0, 3},
                                                     {0, 5},
                                                     {0, 7},
                                                     {8, 1},
                                                     {8, 3},
                                                     {8, 5},
                                                     {8, 7},
                                                     {1, 0},
                                                     {3, 0},
                                                     {5, 0},
                                                     {7, 0}}};
// Two blocks of 4 columns by 4 rows, with column 4 free between them. One RowCells call covers one
// unbroken range of columns, so a gap in x takes two calls and a join.
inline constexpr auto kLevel41 =
    Joined(RowCells<16>(0, 3, kRows1256), RowCells<16>(5, 8, kRows1256));
// Listed by hand, row by row from the bottom. The pattern is mirrored about column 4 and about row
// 3, which helps when checking an edit.
inline constexpr std::array<CellPoint, 16> kLevel51{{{0, 0},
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
                                                     {8, 6}}};
inline constexpr auto kLevel61 = RowCells<18>(0, 8, kRows01);
// The outline of a 7 by 7 square: 7 cells of row 0, 5 of column 0, 5 of column 6, then 7 of row 6,
// 24 in all. The sides cover rows 1 to 5 only, so no corner appears twice.
inline constexpr auto kLevel71 =
    Joined(Joined(RowCells<7>(0, 6, kRow0), RowCells<5>(0, 0, kRows12345)),
           Joined(RowCells<5>(6, 6, kRows12345), RowCells<7>(0, 6, kRow6)));
inline constexpr std::array<CellPoint, 11> kLevel81{
    {{4, 0}, {2, 2}, {6, 2}, {4, 3}, {0, 4}, {3, 4}, {5, 4}, {8, 4}, {4, 5}, {2, 6}, {6, 6}}};
inline constexpr auto kLevel101 =
    Joined(Joined(RowCells<4>(1, 2, kRows12), RowCells<4>(5, 6, kRows12)),
           Joined(RowCells<4>(1, 2, kRows56), RowCells<4>(5, 6, kRows56)));
inline constexpr std::array<CellPoint, 10> kLevel121{
    {{0, 2}, {0, 6}, {2, 0}, {2, 4}, {4, 2}, {4, 6}, {6, 0}, {6, 4}, {8, 2}, {8, 6}}};
// Four 3 by 3 blocks, 36 cells, in the order left, bottom, top, right. The middle block, columns 3
// to 5 on rows 3 to 5, is not covered.
inline constexpr auto kLevel141 =
    Joined(Joined(RowCells<9>(0, 2, kRows345), RowCells<9>(3, 5, kRows012)),
           Joined(RowCells<9>(3, 5, kRows678), RowCells<9>(6, 8, kRows345)));
inline constexpr std::array<CellPoint, 3> kLevel161{{{1, 1}, {3, 4}, {5, 1}}};
inline constexpr auto kLevel181 = RowCells<15>(2, 6, kRows246);
inline constexpr auto kLevel201 = Joined(
    Joined(RowCells<4>(1, 2, kRows12), RowCells<4>(3, 4, kRows56)), RowCells<4>(5, 6, kRows12));
inline constexpr std::array<CellPoint, 15> kLevel241{{{0, 4},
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
                                                      {8, 4}}};
inline constexpr auto kLevel281 = RowCells<45>(0, 8, kRows0To4);
inline constexpr std::array<CellPoint, 12> kLevel321{{{0, 1},
                                                      {0, 3},
                                                      {0, 5},
                                                      {0, 7},
                                                      {1, 0},
                                                      {3, 0},
                                                      {5, 0},
                                                      {7, 0},
                                                      {8, 1},
                                                      {8, 3},
                                                      {8, 5},
                                                      {8, 7}}};
inline constexpr auto kLevel351 = RowCells<14>(0, 6, kRows14);
inline constexpr auto kLevel401 = RowCells<45>(0, 8, kRows02468);

}  // namespace table_cells

inline constexpr float kLateFontSize = 0.56f;  // the longer texts from level 121 on

// Ordered by level (a test checks it).
inline constexpr std::array<TutorialRow, 30> kTutorialTable{{
    {.level = 1,
     .kind = TutorialKind::Scripted,
     .key = "Tutorial_0001_1",
     .secondKey = "Tutorial_0001_2",
     .panel = {3, 6},
     .cells = table_cells::kLevel1,
     .taught = TaughtKind::SameColorGroup,
     .finger = CellPoint{3, 3}},
    {.level = 2,
     .kind = TutorialKind::Scripted,
     .key = "Tutorial_0002_1",
     .secondKey = "Tutorial_0002_2",
     .panel = {3, 7.8f},
     .cells = table_cells::kLevel2,
     .taught = TaughtKind::SameColorGroup,
     .finger = CellPoint{3, 4},
     .secondPanel = BoardPoint{3, 6}},
    {.level = 3,
     .kind = TutorialKind::Scripted,
     .key = "Tutorial_0003_1",
     .secondKey = "Tutorial_0003_2",
     .panel = {4, 7.6f},
     .cells = table_cells::kLevel3,
     .taught = TaughtKind::SameColorGroup,
     .finger = CellPoint{4, 4},
     .secondPanel = BoardPoint{4, 6.55f}},
    {.level = 4,
     .kind = TutorialKind::Scripted,
     .key = "Tutorial_0004_1",
     .secondKey = "Tutorial_0004_2",
     .panel = {4, 6.7f},
     .cells = table_cells::kLevel4,
     .taught = TaughtKind::SameColorGroup,
     .finger = CellPoint{4, 4},
     .secondPanel = BoardPoint{4, 6}},
    {.level = 5,
     .kind = TutorialKind::Scripted,
     .key = "Tutorial_0005",
     .panel = {4, 6},
     .cells = table_cells::kLevel5,
     .taught = TaughtKind::RocketAndDisco,
     .finger = CellPoint{4, 4}},
    {.level = 6,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0006",
     .panel = {4, 8},
     .cells = table_cells::kLevel6,
     .taught = TaughtKind::Crate},
    {.level = 9,
     .kind = TutorialKind::Scripted,
     .key = "Tutorial_0009",
     .panel = {4, 4},
     .cells = table_cells::kLevel9,
     .taught = TaughtKind::Duck},
    {.level = 10,
     .kind = TutorialKind::Hammer,
     .key = "Tutorial_0010_1",
     .secondKey = "Tutorial_0010_2",
     .panel = {4, 1.7f},
     .cells = table_cells::kLevel10,
     .taught = TaughtKind::HammerCell,
     .finger = CellPoint{4, 0},
     .secondPanel = BoardPoint{4, 3},
     .boosterId = 0,
     .onceKey = "Tutorial10",
     .boostersNeeded = 1},
    {.level = 13,
     .kind = TutorialKind::BoosterButton,
     .key = "Tutorial_0013",
     .panel = {4, 3},
     .boosterId = 2,
     .onceKey = "Tutorial13"},
    {.level = 15,
     .kind = TutorialKind::Scripted,
     .key = "Tutorial_0015",
     .panel = {3, 7},
     .cells = table_cells::kLevel15,
     .taught = TaughtKind::Bubble,
     .finger = CellPoint{3, 3}},
    {.level = 17,
     .kind = TutorialKind::BoosterButton,
     .key = "Tutorial_0017",
     .panel = {4, 3},
     .boosterId = 1,
     .onceKey = "Tutorial17"},
    {.level = 20,
     .kind = TutorialKind::BoosterButton,
     .key = "Tutorial_0020",
     .panel = {4, 3},
     .boosterId = 3,
     .onceKey = "Tutorial20"},
    {.level = 21,
     .kind = TutorialKind::HighlightCells,
     .key = "Tutorial_0021",
     .panel = {3.5f, 8.1f},
     .cells = table_cells::kLevel21,
     .taught = TaughtKind::Balloon},
    {.level = 31,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0031",
     .panel = {4, 8},
     .cells = table_cells::kLevel31,
     .taught = TaughtKind::Fish},
    {.level = 41,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0041",
     .panel = {4, 3.9f},
     .cells = table_cells::kLevel41,
     .taught = TaughtKind::ColoredCrate},
    {.level = 51,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0051",
     .panel = {4, 5.47f},
     .cells = table_cells::kLevel51},
    {.level = 61,
     .kind = TutorialKind::HighlightCells,
     .key = "Tutorial_0061",
     .panel = {4, 4.64f},
     .cells = table_cells::kLevel61},
    {.level = 71,
     .kind = TutorialKind::HighlightCells,
     .key = "Tutorial_0071",
     .panel = {3, 8.88f},
     .cells = table_cells::kLevel71},
    {.level = 81,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0081",
     .panel = {4, 8.67f},
     .cells = table_cells::kLevel81},
    {.level = 101,
     .kind = TutorialKind::HighlightCells,
     .key = "Tutorial_0101",
     .panel = {3.5f, 8.07f},
     .cells = table_cells::kLevel101},
    {.level = 121,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0121",
     .panel = {4, 8.75f},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel121},
    {.level = 141,
     .kind = TutorialKind::HighlightCells,
     .key = "Tutorial_0141",
     .panel = {4, 7.51f},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel141},
    {.level = 161,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0161",
     .panel = {3.5f, 8.24f},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel161},
    {.level = 181,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0181",
     .panel = {4, 9},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel181},
    {.level = 201,
     .kind = TutorialKind::HighlightCells,
     .key = "Tutorial_0201",
     .panel = {3.5f, 9},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel201},
    {.level = 241,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0241",
     .panel = {4, 9},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel241},
    {.level = 281,
     .kind = TutorialKind::HighlightCells,
     .key = "Tutorial_0281",
     .panel = {4, 7},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel281},
    {.level = 321,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0321",
     .panel = {4, 8.37f},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel321},
    {.level = 351,
     .kind = TutorialKind::HighlightItems,
     .key = "Tutorial_0351",
     .panel = {3, 7.24f},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel351},
    {.level = 401,
     .kind = TutorialKind::HighlightCells,
     .key = "Tutorial_0401",
     .panel = {4, 7.5f},
     .fontSize = kLateFontSize,
     .cells = table_cells::kLevel401},
}};

// The row of a level; none for a level without a tutorial.
[[nodiscard]] constexpr const TutorialRow* TutorialRowOf(int level) {
    // A plain search from the front, so it does not rely on the table's order. Were a level listed
    // twice, the first row would win. The pointer goes into the table itself and stays valid for
    // the whole run.
    for (const TutorialRow& row : kTutorialTable) {
        if (row.level == level) return &row;
    }
    // Reached for levels between two entries as well, such as 7 or 11, so callers have to test the
    // result before using it.
    return nullptr;
}

// Without a row for level 10 this would go through a null pointer, which is not a constant
// expression, so the build stops for a missing row as well as for a wrong button.
static_assert(TutorialRowOf(10)->boosterId == 0);
// Index 16 is the first cell of the second block, which starts at column 5 on row 1, so this
// checks the offset used in Joined.
static_assert(table_cells::kLevel41[16] == CellPoint{5, 1});
// Row 0 takes indices 0 to 6 and column 0 takes 7 to 11, so 12 is the lowest cell of the right
// side, where the second nested join begins.
static_assert(table_cells::kLevel71[12] == CellPoint{6, 1});

}  // namespace board
