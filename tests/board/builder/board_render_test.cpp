#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "board/builder/board_from_rows.h"
#include "board/items/bubble_controller.h"
#include "board/grid/cell.h"
#include "board/grid/grid.h"
#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera_2d.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "fixtures/engine/pixels.h"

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

}  // namespace
}  // namespace board
