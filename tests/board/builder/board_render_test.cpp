#include "board/builder/board_from_rows.h"
#include "board/builder/board_mask.h"
#include "board/core/board_prefabs.h"
#include "board/core/bubble_controller.h"
#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/grid.h"
#include "board/core/solid_color_item.h"
#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera_2d.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "fixtures/engine/pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace board {
namespace {

// Face colours of the six cubes, in colour order, as the art paints their lower half.
constexpr std::array<unsigned, 6> kFaceColors{0xFFC21A, 0xE02F45, 0x2A7BEA,
                                              0x22B463, 0x8452E6, 0xFF7F1A};
constexpr unsigned kCellColor = 0x26335E;
constexpr unsigned kClearColor = 0x000000;

// The palette entry nearest to a pixel: 0..5 a cube colour, 6 the cell, 7 the background.
int Nearest(std::uint32_t rgba) {
    std::array<unsigned, 8> palette{};
    std::copy(kFaceColors.begin(), kFaceColors.end(), palette.begin());
    palette[6] = kCellColor;
    palette[7] = kClearColor;
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < 8; ++i) {
        const int d = test::ColorDistance(rgba, palette[static_cast<std::size_t>(i)]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// An offscreen GL window of 600x300 pixels showing 6x3 world units around the origin.
class BoardRender : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
        _window =
            engine::Window::Create({.title = "board", .width = 600, .height = 300, .hidden = true});
        if (!_window) GTEST_SKIP() << "no GL context can be created here (see the log); skipped";
        auto gl = engine::GlRenderer::Create();
        ASSERT_NE(gl, nullptr);
        _engine = std::make_unique<engine::Engine>();
        auto& render = Render();
        render.UseRenderer(std::move(gl), _window->DrawableSize());
        render.MainCamera() = engine::Camera2D({0, 0}, 1.5f, _window->DrawableSize());
        render.SetClearColor(engine::Color::Black());
    }
    void TearDown() override {
        _engine.reset();
        _window.reset();
    }

    engine::RenderService& Render() { return _engine->GetService<engine::RenderService>(); }
    void Step() { _engine->Step(1.0f / 60.0f); }

    // Draws the scene and returns its pixels (kept as a PNG when VELMORA_BOARD_PNG names one).
    engine::Image Draw() {
        Render().RenderFrame();
        auto pixels = Render().GetRenderer().ReadPixels();
        EXPECT_TRUE(pixels.has_value());
        if (!pixels) return {};
        if (const char* keep = std::getenv("VELMORA_BOARD_PNG")) {
            EXPECT_TRUE(engine::SavePng(*pixels, keep));
        }
        return *pixels;
    }

    std::uint32_t PixelAt(const engine::Image& image, engine::Vec2 world) {
        const engine::Vec2 screen = Render().MainCamera().WorldToScreen(world);
        return image.PixelRgba(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

private:
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::Engine> _engine;
};

// The board drawn offscreen: every cell shows its cube's colour, a hole the background and an
// empty cell its tile.
TEST_F(BoardRender, CellsAndTheSixCubeColoursStandInPlace) {
    const std::vector<std::string_view> rows{
        "YRBGPO",
        "OPGBRY",
        "Y.RB-G",
    };
    auto board = BuildBoardFromRows(rows);
    const engine::Image pixels = Draw();
    ASSERT_FALSE(pixels.IsEmpty());

    constexpr std::string_view kTokens = "YRBGPO";
    Grid& grid = board->GetGrid();
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            const char token =
                rows[static_cast<std::size_t>(grid.Height() - 1 - y)][static_cast<std::size_t>(x)];
            int expected = 7;
            if (token == '-') expected = 6;
            if (const auto color = kTokens.find(token); color != std::string_view::npos) {
                expected = static_cast<int>(color);
            }
            // Lower left of the face: clear of the emblem and the gloss.
            const engine::Vec3 centre = grid.At(x, y)->GetFrozenPosition();
            const std::uint32_t rgba = PixelAt(pixels, {centre.x - 0.28f, centre.y - 0.22f});
            SCOPED_TRACE(testing::Message() << "cell (" << x << ", " << y << ") '" << token
                                            << "' pixel " << std::hex << rgba);
            EXPECT_EQ(Nearest(rgba), expected);
        }
    }
}

TEST_F(BoardRender, BubbleOverlayDrawsOverTheCube) {
    BubbleController::Reset();
    auto board = BuildBoardFromRows(std::vector<std::string_view>{"B-", "--"});
    Cell& covered = *board->GetGrid().At(0, 1);
    covered.AddBubble(false);
    const engine::Image pixels = Draw();
    ASSERT_FALSE(pixels.IsEmpty());
    // The bubble's bright rim crosses the cube's dark side just above its bottom edge.
    const engine::Vec3 centre = covered.GetFrozenPosition();
    const std::uint32_t rim = PixelAt(pixels, {centre.x, centre.y - 0.46f});
    SCOPED_TRACE(testing::Message() << "rim pixel " << std::hex << rim);
    EXPECT_GT((rim >> 24) & 0xFF, 150u);
    EXPECT_GT((rim >> 16) & 0xFF, 150u);
    BubbleController::Reset();
}

// The board's mask: a cube above a column's top cell is hidden, as is one above a hole in the top
// row; one in a hole lower down, one in the top row and one beside the board still draw.
TEST_F(BoardRender, TheBoardsMaskHidesCubesAboveEachColumnsTopOnly) {
    Render().MainCamera() = engine::Camera2D({0, 0}, 3.0f, Render().MainCamera().ViewportPixels());
    auto board = BuildBoardFromRows(std::vector<std::string_view>{
        "G.B",
        "Y.B",
        "YRB",
        "R.G",
    });
    Grid& grid = board->GetGrid();
    engine::GameObject& items = *board->ItemContainer();
    const engine::Vec3 topLeft = grid.At(0, 3)->GetFrozenPosition();
    struct Placed {
        const char* where;
        engine::Vec3 position;
        bool drawn;
    };
    const Placed placed[] = {
        {"above the top row", topLeft + engine::Vec3{0, 1.0f, 0}, false},
        {"above a hole in the top row", grid.At(1, 1)->GetFrozenPosition() + engine::Vec3{0, 2, 0},
         false},
        {"in a hole below the column's top", grid.At(1, 0)->GetFrozenPosition(), true},
        {"beside the board", grid.At(2, 1)->GetFrozenPosition() + engine::Vec3{1.2f, 0, 0}, true},
    };
    for (const Placed& p : placed) {
        SolidColorItem& cube = CreateSolidColorItem(items, ItemType::SolidColor5);  // purple
        cube.transform().SetPosition(p.position);
        cube.ChangeSorting(DefinedSortingsExtensions::GetItemSorting(grid.Height()));
    }
    AddBoardMask(items, grid);
    Step();
    const engine::Image pixels = Draw();
    ASSERT_FALSE(pixels.IsEmpty());
    for (const Placed& p : placed) {
        const std::uint32_t rgba = PixelAt(pixels, {p.position.x - 0.28f, p.position.y - 0.22f});
        SCOPED_TRACE(testing::Message() << p.where << " pixel " << std::hex << rgba);
        EXPECT_EQ(Nearest(rgba) == 4, p.drawn);
    }
    // The top row's cube still draws up to its top.
    const std::uint32_t top = PixelAt(pixels, {topLeft.x - 0.28f, topLeft.y + 0.4f});
    EXPECT_NE(Nearest(top), 7) << std::hex << top;
}

}  // namespace
}  // namespace board
