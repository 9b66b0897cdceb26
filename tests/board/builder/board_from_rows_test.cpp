/*
 * Builds boards from rows of text and checks which cells and items come out, where they stand and
 * what remains once the board is dropped. Rows are written top first while grid y counts upwards,
 * so the last string is y = 0. Each test makes its engine before its board, so the board is
 * destroyed first.
 */
#include "board/builder/board_from_rows.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/sprite_slot.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "fixtures/board/board_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace board {
namespace {

TEST(BoardFromRows, TextRoundTripsTopRowFirst) {
    engine::Engine engine;
    const std::vector<std::string_view> rows{
        "YRBGPO",
        "yrbgpo",
        "KMDJXN",
        ".-R R-",
    };
    auto board = test::BoardFromRows(rows);
    // The space in the last row is skipped, which leaves five tokens, and the row is filled up on
    // the right with a hole to the width of six.
    EXPECT_EQ(test::RowsOf(board->GetGrid()),
              (std::vector<std::string>{"YRBGPO", "yrbgpo", "KMDJXN", ".-RR-."}));
    EXPECT_EQ(board->GetGrid().Width(), 6);
    EXPECT_EQ(board->GetGrid().Height(), 4);
}

TEST(BoardFromRows, CentresTheBoardAndPlacesItemsOnFrozenPositions) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"YRB", "GPO"});
    Grid& grid = board->GetGrid();
    // Cells are one unit apart around the origin: three columns stand at -1, 0 and 1, two rows at
    // -0.5 and 0.5.
    const engine::Vec3 corner = test::CellAt(grid, 0, 0).GetFrozenPosition();
    EXPECT_FLOAT_EQ(corner.x, -1.0f);
    EXPECT_FLOAT_EQ(corner.y, -0.5f);
    const engine::Vec3 top = test::CellAt(grid, 2, 1).GetFrozenPosition();
    EXPECT_FLOAT_EQ(top.x, 1.0f);
    EXPECT_FLOAT_EQ(top.y, 0.5f);
    const Item& item = *test::CellAt(grid, 2, 1).CurrentItem();
    EXPECT_FLOAT_EQ(item.transform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(item.transform().Position().y, 0.5f);
    EXPECT_EQ(test::CellAt(grid, 1, 0).gameObject().Name(), "Cell_X1_Y0");
    EXPECT_EQ(test::CellAt(grid, 1, 0).gameObject().Tag(), "Cell");
}

TEST(BoardFromRows, UnknownTokenLeavesTheCellEmptyWithAWarning) {
    engine::Engine engine;
    // Must stand before the build, since the warning is logged during it.
    engine::LogCapture capture;
    auto board = BuildBoardFromRows(std::vector<std::string_view>{"Y?"});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no item for '?' at (1, 0)"));
    // An unknown token still makes a cell, as '-' does, and not a hole.
    EXPECT_TRUE(test::CellAt(board->GetGrid(), 1, 0).Exists());
    EXPECT_FALSE(test::CellAt(board->GetGrid(), 1, 0).HasItem());
}

TEST(BoardFromRows, DroppingTheBoardDetachesItemsAndRemovesTheObjects) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"YR"});
    // Handles can be asked whether their object still lives, which a plain pointer could not
    // answer after the step below.
    const engine::Handle<Item> item(*test::CellAt(board->GetGrid(), 0, 0).CurrentItem());
    const engine::Handle<engine::GameObject> root(board->Root());
    board.reset();
    // Dropping the board cuts the item's link to its level at once, but the objects themselves
    // last until the next step.
    EXPECT_EQ(item->CurrentLevel(), nullptr);
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(root.IsAlive());
    EXPECT_FALSE(item.IsAlive());
}

TEST(BoardFromRows, CellsAndCubesHaveTheirSprites) {
    engine::Engine engine;
    auto board = test::BoardFromRows({"Y.", "RG"});
    engine::GameObject* root = board->Root();
    int cellSprites = 0;
    int cubeSprites = 0;
    // Walks the whole object tree from the root, whatever depth the sprites sit at.
    std::vector<const engine::GameObject*> stack{root};
    while (!stack.empty()) {
        const engine::GameObject* object = stack.back();
        stack.pop_back();
        for (const auto& child : object->Children())
            stack.push_back(child.get());
        const auto* slot = object->GetComponent<SpriteSlot>();
        if (slot == nullptr || !slot->Visible()) continue;
        if (slot->SpritePath() == "sprites/cell.svg") ++cellSprites;
        // The glow's path shares the cubes' prefix, so it is shut out by name to keep it from
        // counting as a cube.
        if (slot->SpritePath().starts_with("sprites/cube_") &&
            slot->SpritePath() != "sprites/cube_glow.svg") {
            ++cubeSprites;
        }
    }
    // Four tokens, one of them a hole: three cells, each with a cube.
    EXPECT_EQ(cellSprites, 3);
    EXPECT_EQ(cubeSprites, 3);
}

}  // namespace
}  // namespace board
