#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/scene/game_play_scene.h"
#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "fixtures/board/shipped_level_scene.h"
#include "fixtures/engine/pixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace board {
namespace {

// Level 1 from the shipped files, drawn offscreen in a portrait window.
TEST(GamePlaySceneRender, LevelOneStandsCentredAndFramed) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    auto window =
        engine::Window::Create({.title = "level", .width = 540, .height = 960, .hidden = true});
    if (!window) GTEST_SKIP() << "no GL context can be created here (see the log); skipped";
    auto gl = engine::GlRenderer::Create();
    ASSERT_NE(gl, nullptr);
    {
        test::ShippedLevelScene scene(1, std::move(gl), window->DrawableSize());
        engine::Engine& game = scene.Engine();
        auto& render = game.GetService<engine::RenderService>();
        const LevelBuilder* builder = game.FindObjectOfType<LevelBuilder>();
        ASSERT_NE(builder, nullptr);
        ASSERT_NE(builder->CurrentGrid(), nullptr);
        const Grid& grid = *builder->CurrentGrid();
        EXPECT_EQ(grid.Width(), 7);
        EXPECT_EQ(grid.Height(), 6);
        EXPECT_EQ(builder->CurrentLevel()->MaximumMovesAllowed, 20);

        render.RenderFrame();
        const auto pixels = render.GetRenderer().ReadPixels();
        ASSERT_TRUE(pixels.has_value());
        if (const char* keep = std::getenv("VELMORA_LEVEL_PNG")) {
            EXPECT_TRUE(engine::SavePng(*pixels, keep));
        }
        auto pixelAt = [&](engine::Vec2 world) {
            const engine::Vec2 screen = render.MainCamera().WorldToScreen(world);
            return pixels->PixelRgba(static_cast<int>(screen.x), static_cast<int>(screen.y));
        };
        // The bottom-left cube of level 1 is blue, lower left of its face. The board is centred
        // across the screen, and between the top panel and the booster bar, 0.375 above the
        // middle of the 9:16 screen; its seven columns and frame fill the 7-unit board area.
        constexpr float kScale = 7.0f / 7.6f;
        const engine::Vec3 corner = grid.At(0, 0)->GetFrozenPosition();
        EXPECT_FLOAT_EQ(corner.x, -3.0f * kScale);
        EXPECT_NEAR(corner.y, 0.375f - 2.5f * kScale, 1e-5f);
        EXPECT_LT(test::ColorDistance(pixelAt({corner.x - 0.28f, corner.y - 0.22f}), 0x2A7BEA),
                  3000);
        // The frame's light line runs just outside the board's left edge.
        EXPECT_LT(test::ColorDistance(pixelAt({-3.5f * kScale - 0.03f, 0.575f}), 0xC5D2FA), 3000);
    }
}

}  // namespace
}  // namespace board
