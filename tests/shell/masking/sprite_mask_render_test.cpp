#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera_2d.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/materials.h"
#include "engine/render/render_service.h"
#include "engine/render/render_fixtures.h"
#include "engine/render/sprite_renderer.h"
#include "fixtures/engine/pixels.h"
#include "shell/masking/sprite_mask.h"

namespace shell {
namespace {

constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kBackground = 0x000000;
constexpr int kNear = 40 * 40;  // squared colour distance that still counts as that colour

// A red square of 4 units under a sprite mask of a circle 3 units across, drawn offscreen at 50
// pixels per unit: red inside the circle, the background outside it, corners of the square too.
TEST(SpriteMaskRender, ASpriteUnderACircularMaskIsDrawnInsideTheCircleOnly) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    auto window =
        engine::Window::Create({.title = "mask", .width = 300, .height = 300, .hidden = true});
    if (!window) GTEST_SKIP() << "no GL context can be created here (see the log); skipped";
    auto gl = engine::GlRenderer::Create();
    ASSERT_NE(gl, nullptr);
    engine::Materials::Reset();
    SpriteMask::ResetStencilIds();
    test::ScratchDir dir;
    const auto circle = dir.Write(
        "circle.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300">)"
                      R"(<circle cx="150" cy="150" r="150" fill="#ffffff"/></svg>)");
    const auto red = dir.WriteSolidSvg("red.svg", 400, 400, "#ff0000");
    {
        engine::Engine engine;
        auto& render = engine.GetService<engine::RenderService>();
        render.UseRenderer(std::move(gl), window->DrawableSize());
        render.MainCamera() = engine::Camera2D({0, 0}, 3.0f, window->DrawableSize());
        render.SetClearColor(engine::Color::Black());

        engine::GameObject& maskObject = engine.CreateGameObject("mask");
        SpriteMask& mask = maskObject.AddComponent<SpriteMask>();
        mask.SetType(SpriteMask::Type::Sprite);
        mask.SetSprite(render.LoadSprite(circle.string()));
        engine::GameObject& square = engine.CreateGameObject("square", &maskObject);
        square.AddComponent<engine::SpriteRenderer>(render.LoadSprite(red.string()));
        engine.Step(1.0f / 60.0f);
        render.RenderFrame();
        const auto pixels = render.GetRenderer().ReadPixels();
        ASSERT_TRUE(pixels.has_value());

        struct Probe {
            const char* where;
            engine::Vec2 world;
            unsigned rgb;
        };
        const Probe probes[] = {
            {"centre", {0, 0}, kRed},
            {"inside the rim", {1.3f, 0}, kRed},
            {"square's corner, outside the circle", {1.8f, 1.8f}, kBackground},
            {"square's edge, outside the circle", {0, -1.8f}, kBackground},
            {"outside both", {2.7f, 0}, kBackground},
        };
        for (const Probe& probe : probes) {
            SCOPED_TRACE(probe.where);
            const engine::Vec2 screen = render.MainCamera().WorldToScreen(probe.world);
            const std::uint32_t rgba =
                pixels->PixelRgba(static_cast<int>(screen.x), static_cast<int>(screen.y));
            EXPECT_LT(test::ColorDistance(rgba, probe.rgb), kNear) << std::hex << rgba;
        }
    }
    engine::Materials::Reset();
}

}  // namespace
}  // namespace shell
