/*
 * Checks the offsets around a cell and the board cells they pick out. Offsets() groups offsets
 * into rings by squared distance, nearest first, and GetCircles lays those rings round one cell of
 * a real grid and keeps what lands on the board. The first two tests pin the size, band and inner
 * order of the rings; the last one checks that the cells found cover the board once, without the
 * centre.
 */
#include "board/core/grid_extensions.h"

#include "board/core/grid.h"
#include "engine/core/engine.h"
#include "fixtures/board/board_rows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace board {
namespace {

std::string OffsetsText(const GridExtensions::Ring& ring) {
    std::string text;
    for (const engine::Vec2 offset : ring) {
        if (!text.empty()) text += ' ';
        text += fmt::format("({},{})", offset.x, offset.y);
    }
    return text;
}

TEST(GridExtensions, RingsHoldTheirBandsOfSquaredDistance) {
    struct RingCase {
        int ring;
        std::size_t size;
        int lowest;  // squared distance
        int highest;
    };
    // Squared distance decides the ring: offset (2,1) gives 5 and belongs to ring 1, while (2,2)
    // gives 8 and falls in ring 2. The numbers between two bands, such as 3, 6 and 7, are not sums
    // of two squares, so no offset is lost there.
    const RingCase kRings[] = {{0, 8, 1, 2},    {1, 12, 4, 5},   {2, 16, 8, 10},  {3, 24, 13, 18},
                               {4, 36, 20, 29}, {5, 40, 32, 41}, {6, 40, 45, 53}, {7, 44, 58, 68},
                               {8, 36, 72, 85}, {9, 32, 89, 128}};
    std::size_t total = 0;
    for (const RingCase& c : kRings) {
        SCOPED_TRACE(c.ring);
        const GridExtensions::Ring& ring = GridExtensions::Offsets()[c.ring];
        EXPECT_EQ(ring.size(), c.size);
        total += ring.size();
        for (const engine::Vec2 offset : ring) {
            const int squared = static_cast<int>(offset.x * offset.x + offset.y * offset.y);
            EXPECT_GE(squared, c.lowest);
            EXPECT_LE(squared, c.highest);
        }
    }
    // A reach of 8 on both axes gives 17 x 17 offsets; without the centre that is 288, or 16 x 18.
    EXPECT_EQ(total, 16u * 18u);
}

TEST(GridExtensions, SmallRingsRunByColumnThenRow) {
    EXPECT_EQ(OffsetsText(GridExtensions::Offsets()[0]),
              "(-1,-1) (-1,0) (-1,1) (0,-1) (0,1) (1,-1) (1,0) (1,1)");
    EXPECT_EQ(OffsetsText(GridExtensions::Offsets()[1]),
              "(-2,-1) (-2,0) (-2,1) (-1,-2) (-1,2) (0,-2) (0,2) (1,-2) (1,2) (2,-1) (2,0) (2,1)");
}

TEST(GridExtensions, CirclesKeepTheRingsThatReachTheBoardAndNoCellTwice) {
    struct CircleCase {
        const char* name;
        int size;
        int x;
        int y;
        std::vector<std::pair<int, std::size_t>> rings;  // ring index, cells on the board
    };
    // From the middle of 5 x 5, ring 2 keeps just the four offsets that are two away on both axes,
    // and farther rings are left out instead of appearing empty: 8 + 12 + 4 = 24 cells.
    const CircleCase kCases[] = {
        {"corner of 9 x 9",
         9,
         0,
         0,
         {{0, 3}, {1, 4}, {2, 5}, {3, 7}, {4, 10}, {5, 11}, {6, 11}, {7, 12}, {8, 9}, {9, 8}}},
        {"middle of 5 x 5", 5, 2, 2, {{0, 8}, {1, 12}, {2, 4}}},
    };
    for (const CircleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        std::vector<std::string_view> rows(static_cast<std::size_t>(c.size));
        // The rows are views into this one string, so it has to live until the board is built.
        const std::string row = fmt::format("{}", fmt::join(std::vector<char>(c.size, 'R'), " "));
        for (auto& line : rows)
            line = row;
        auto board = test::BoardFromRows(rows);
        Grid& grid = board->GetGrid();
        const auto circles = GridExtensions::GetCircles(grid, test::CellAt(grid, c.x, c.y));
        std::vector<std::pair<int, std::size_t>> found;
        std::set<const Cell*> seen;
        for (const auto& [ring, cells] : circles) {
            found.emplace_back(ring, cells.size());
            for (const auto& cell : cells)
                EXPECT_TRUE(seen.insert(cell.Get()).second) << cell->ToString();
        }
        EXPECT_EQ(found, c.rings);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.size * c.size - 1));
    }
}

}  // namespace
}  // namespace board
