/*
 * Compares the tutorial table with the level files, so that a tutorial never points at a cell
 * which lacks what it teaches. The main test walks the table, reads the file of each row's level,
 * wraps it in a LevelBoard and hands both to CheckRow. CheckRow first proves that the listed cells
 * exist, then picks a check by the taught kind, using Holds for the kinds that need only a tile
 * id. Rows whose file is missing are skipped, and a count of the others keeps the test from
 * passing on nothing.
 */
#include "board/levelfile/level_file_reader.h"
#include "board/levelfile/level_meta_data.h"
#include "board/levelfile/tutorial_table.h"
#include "engine/storage/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace board {
namespace {

// Rows above this level are passed over before their file is looked for.
constexpr int kLastLevel = 450;

// The tile ids of the level files that each taught kind may stand for.
bool Holds(TaughtKind kind, int tile) {
    // Kinds without a case of their own accept any tile but 0. Groups, bubbles and the rocket with
    // disco pair depend on more than one cell's id, so CheckRow handles them itself.
    switch (kind) {
        case TaughtKind::Crate:
            return tile >= 65 && tile <= 68;
        case TaughtKind::Duck:
            return tile >= 41 && tile <= 45;
        case TaughtKind::Balloon:
            return tile == 63;
        case TaughtKind::Fish:
            return tile == 93 || tile == 94;
        case TaughtKind::ColoredCrate:
            return (tile >= 110 && tile <= 115) || (tile >= 124 && tile <= 135);
        case TaughtKind::HammerCell:
            return tile != 0 && tile != 9;
        default:
            return tile != 0;
    }
}

bool IsCube(int tile) {
    return tile >= 1 && tile <= 6;
}

// Gives cell lookups over a level it does not own: the file is held by reference and must outlive
// this object. Tile and Bubbles index the list without a range check, so an unknown cell has to go
// through Has first.
class LevelBoard {
public:
    explicit LevelBoard(const LevelMetaData& file) : _file(file) {}

    // The range tests stand before Tile because && stops at the first false one, which keeps an
    // outside cell from indexing the list. An empty cell inside the board also counts as absent.
    [[nodiscard]] bool Has(CellPoint cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _file.Width && cell.y < _file.Height &&
               Tile(cell) != 0;
    }
    [[nodiscard]] int Tile(CellPoint cell) const {
        const auto& entry =
            _file.CellList[static_cast<std::size_t>(_file.CellIndex(cell.x, cell.y))];
        return entry.TiledObject ? entry.TiledObject->Id : 0;
    }
    [[nodiscard]] int Bubbles(CellPoint cell) const {
        return _file.CellList[static_cast<std::size_t>(_file.CellIndex(cell.x, cell.y))]
            .BubbleCount;
    }
    // The cells of one colour touching `start` (itself included).
    [[nodiscard]] std::set<std::pair<int, int>> GroupOf(CellPoint start) const {
        // A flood fill in which the set doubles as the visited mark: a failed insert means the
        // cell was already taken, and this is what ends the loop. Neighbours are pushed unchecked
        // and filtered when popped, so from (0, 0) the cell (-1, 0) is pushed and then dropped by
        // Has. Diagonal cells do not join. The start itself must be on the board, since its tile
        // is read before the loop.
        std::set<std::pair<int, int>> group;
        std::vector<CellPoint> open{start};
        const int tile = Tile(start);
        while (!open.empty()) {
            const CellPoint at = open.back();
            open.pop_back();
            if (!Has(at) || Tile(at) != tile || !group.insert({at.x, at.y}).second) continue;
            for (const CellPoint next : {CellPoint{at.x + 1, at.y}, CellPoint{at.x - 1, at.y},
                                         CellPoint{at.x, at.y + 1}, CellPoint{at.x, at.y - 1}}) {
                open.push_back(next);
            }
        }
        return group;
    }
    [[nodiscard]] int Width() const { return _file.Width; }
    [[nodiscard]] int Height() const { return _file.Height; }

private:
    const LevelMetaData& _file;
};

void CheckRow(const TutorialRow& row, const LevelBoard& board) {
    // A failed ASSERT returns from CheckRow only, so the tile lookups below are never reached with
    // an absent cell, while the caller still goes on to the next row.
    for (const CellPoint cell : row.cells) {
        ASSERT_TRUE(board.Has(cell)) << "no cell (" << cell.x << "," << cell.y << ")";
    }
    // The text panel stands on the board's middle column.
    if (row.kind != TutorialKind::BoosterButton && !row.cells.empty()) {
        // Columns count from 0, so the middle is 4.0 on a board 9 wide and 3.5 on one 8 wide.
        EXPECT_FLOAT_EQ(row.panel.x, static_cast<float>(board.Width() - 1) / 2.0f)
            << "panel x " << row.panel.x << " on a board " << board.Width() << " wide";
    }
    switch (row.taught) {
        case TaughtKind::SameColorGroup: {
            std::set<std::pair<int, int>> listed;
            for (const CellPoint cell : row.cells)
                listed.insert({cell.x, cell.y});
            ASSERT_TRUE(IsCube(board.Tile(row.cells[0])));
            // Exactly the listed cells blast together: the special item they leave is the one
            // the tutorial names.
            EXPECT_EQ(board.GroupOf(row.cells[0]), listed);
            return;
        }
        case TaughtKind::RocketAndDisco: {
            // The order of the row's cells matters here: the rocket comes first and the disco
            // second.
            const int rocket = board.Tile(row.cells[0]);
            const int disco = board.Tile(row.cells[1]);
            EXPECT_TRUE(rocket == 81 || rocket == 82) << "rocket tile " << rocket;
            EXPECT_TRUE(disco >= 84 && disco <= 89) << "disco tile " << disco;
            return;
        }
        case TaughtKind::Bubble: {
            int inside = 0;
            // The scan covers the whole board and not just the listed cells, so a bubble that the
            // tutorial leaves out fails too. The count afterwards rejects a board with no bubbles,
            // on which the loop would check nothing.
            for (int x = 0; x < board.Width(); ++x) {
                for (int y = 0; y < board.Height(); ++y) {
                    const CellPoint cell{x, y};
                    if (!board.Has(cell) || board.Bubbles(cell) <= 0) continue;
                    SCOPED_TRACE(testing::Message() << "bubble at (" << x << "," << y << ")");
                    EXPECT_TRUE(std::ranges::find(row.cells, cell) != row.cells.end());
                    EXPECT_TRUE(IsCube(board.Tile(cell)));
                    EXPECT_GE(board.GroupOf(cell).size(), 2U) << "its cube cannot blast";
                    ++inside;
                }
            }
            EXPECT_GT(inside, 0);
            return;
        }
        case TaughtKind::Any:
            return;
        default:
            for (const CellPoint cell : row.cells) {
                EXPECT_TRUE(Holds(row.taught, board.Tile(cell)))
                    << "(" << cell.x << "," << cell.y << ") holds tile " << board.Tile(cell);
            }
            return;
    }
}

TEST(TutorialTable, IsOrderedByLevelWithOneRowEach) {
    // The strict comparison covers both promises at once: a level out of order fails, and so does
    // a repeated one.
    for (std::size_t i = 1; i < kTutorialTable.size(); ++i)
        EXPECT_LT(kTutorialTable[i - 1].level, kTutorialTable[i].level);
}

TEST(TutorialTable, EveryShippedLevelHoldsWhatItsTutorialPointsAt) {
    engine::Paths::Reset();
    int checked = 0;
    for (const TutorialRow& row : kTutorialTable) {
        if (row.level > kLastLevel) continue;
        const LevelReadResult file = ReadLevelFile(row.level);
        // Only a missing file is excused. A file that is there but cannot be read stops the test
        // at the assertion below.
        if (file.status == LevelReadStatus::Missing) continue;
        SCOPED_TRACE(testing::Message() << "level " << row.level);
        ASSERT_TRUE(file.IsOk()) << file.message;
        CheckRow(row, LevelBoard(*file.level));
        ++checked;
    }
    // Levels 1 to 42 ship: every tutorial up to 41 was looked at.
    EXPECT_GE(checked, 15);
}

}  // namespace
}  // namespace board
