#include "board/builder/board_from_rows.h"
#include "board/builder/board_mask.h"
#include "engine/core/engine.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace board {
namespace {

// A full 9x9 board of every colour: cells, cubes and their glows come from one atlas, so the
// frame is a handful of draw calls, not one or two per cell.
TEST(BoardDrawCalls, AFullBoardDrawsInAHandfulOfCalls) {
    engine::Engine engine;
    auto& render = engine.GetService<engine::RenderService>();
    render.UseRenderer(std::make_unique<engine::NullRenderer>(), {540, 960});
    const std::vector<std::string_view> rows{
        "YRBGPOYRB", "RBGPOYRBG", "BGPOYRBGP", "GPOYRBGPO", "POYRBGPOY",
        "OYRBGPOYR", "YRBGPOYRB", "RBGPOYRBG", "BGPOYRBGP",
    };
    auto board = BuildBoardFromRows(rows);
    engine.Step(1.0f / 60.0f);
    render.RenderFrame();
    const auto& renderer = dynamic_cast<const engine::NullRenderer&>(render.GetRenderer());
    EXPECT_GE(renderer.LastFrame().size(), 2u * 81u);  // every cell and cube is drawn
    EXPECT_LE(render.GetRenderer().LastDrawCalls(), 4);
}

// The board's mask costs its own draw, and splits the cells' run from the items', not one draw
// per masked sprite: the items keep batching.
TEST(BoardDrawCalls, TheBoardsMaskAddsADrawNotADrawPerItem) {
    engine::Engine engine;
    auto& render = engine.GetService<engine::RenderService>();
    render.UseRenderer(std::make_unique<engine::NullRenderer>(), {540, 960});
    const std::vector<std::string_view> rows{"YRBGP", "RB.PO", "BGPOY", "GPOYR", "P.YRB"};
    auto board = BuildBoardFromRows(rows);
    engine.Step(1.0f / 60.0f);
    render.RenderFrame();
    const int without = render.GetRenderer().LastDrawCalls();
    AddBoardMask(*board->ItemContainer(), board->GetGrid());
    engine.Step(1.0f / 60.0f);
    render.RenderFrame();
    EXPECT_LE(render.GetRenderer().LastDrawCalls(), without + 2);
}

}  // namespace
}  // namespace board
