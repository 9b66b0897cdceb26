#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/camera_2d.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/render_fixtures.h"
#include "engine/render/screenshot.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_cache.h"

namespace engine {
namespace {

constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kBackground = 0x202020FF;

DrawCommand SpriteAt(const Sprite& sprite, Vec2 position, int layer, std::uint64_t sequence) {
    DrawCommand command;
    command.texture = sprite.texture;
    command.uv = sprite.UvRect();
    command.size = sprite.WorldSize();
    command.pivot = sprite.pivot;
    command.transform = Affine2D::FromTRS(position, 0, {1, 1});
    command.sortingLayer = layer;
    command.sequence = sequence;
    return command;
}

struct OffscreenGl {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;  // declared last: it goes before the context
};

// A hidden window of that size with its renderer; none when no GL context can be made here.
std::optional<OffscreenGl> MakeOffscreenGl(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    auto window =
        Window::Create({.title = "test", .width = width, .height = height, .hidden = true});
    if (!window) return std::nullopt;
    return OffscreenGl{std::move(window), GlRenderer::Create()};
}

struct Probe {
    const char* where;
    int x;
    int y;
    std::uint32_t rgba;
};

void ExpectPixels(const Image& pixels, std::span<const Probe> probes) {
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.where);
        EXPECT_EQ(pixels.PixelRgba(probe.x, probe.y), probe.rgba)
            << std::hex << pixels.PixelRgba(probe.x, probe.y);
    }
}

// Renders a blue square on "UI" that was created first and a red one on "Default" created later;
// they overlap in the middle, where the UI one must win.
TEST(GlRenderer, DrawsTheUiLayerOverTheDefaultLayerOffscreen) {
    auto gl = MakeOffscreenGl(200, 100);
    if (!gl) GTEST_SKIP() << "no GL context can be created here (see the log); skipped";
    ASSERT_NE(gl->renderer, nullptr);
    GlRenderer* renderer = gl->renderer.get();
    const Window* window = gl->window.get();

    test::ScratchDir dir;
    SpriteCache cache(*renderer, 10.0f);  // 40 px = 4 world units
    const Sprite red = cache.Get(dir.WriteSolidSvg("red.svg", 40, 40, "#ff0000").string());
    const Sprite blue = cache.Get(dir.WriteSolidSvg("blue.svg", 40, 40, "#0000ff").string());
    ASSERT_FALSE(red.IsEmpty());

    const SortingLayers layers;
    // 200x100 pixels showing 20x10 units: one unit is ten pixels, the origin in the middle.
    const Camera2D camera({0, 0}, 5, window->DrawableSize());
    std::vector<DrawCommand> commands{
        SpriteAt(blue, {1.5f, 0}, layers.NameToId("UI"), 1),
        SpriteAt(red, {-1.5f, 0}, layers.NameToId("Default"), 2),
    };
    const auto file = dir.Path() / "frame.png";
    ASSERT_TRUE(
        RenderScreenshot(*renderer, commands, camera, Color::FromHex(0x202020), layers, file));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(renderer->LastDrawCalls(), 1);  // both sprites share an atlas page

    const auto pixels = renderer->ReadPixels();
    ASSERT_TRUE(pixels.has_value());
    ASSERT_EQ(pixels->width, 200);
    ASSERT_EQ(pixels->height, 100);
    // Red spans x -3.5..0.5 units (pixels 65..105), blue -0.5..3.5 (95..135); both y 30..70.
    const Probe probes[] = {
        {"overlap", 100, 50, kBlue},          {"red alone", 75, 50, kRed},
        {"blue alone", 125, 50, kBlue},       {"left of both", 20, 50, kBackground},
        {"above both", 100, 10, kBackground}, {"below both", 100, 90, kBackground},
    };
    ExpectPixels(*pixels, probes);
    cache.Clear();
}

// A mask whose top-right quarter is transparent, then a red square tested against it: red shows
// only where the mask's sprite is solid, not over its whole quad.
TEST(GlRenderer, AStencilMaskCutsByItsSpritesAlpha) {
    auto gl = MakeOffscreenGl(200, 100);
    if (!gl) GTEST_SKIP() << "no GL context can be created here (see the log); skipped";
    ASSERT_NE(gl->renderer, nullptr);
    GlRenderer* renderer = gl->renderer.get();
    const Window* window = gl->window.get();

    test::ScratchDir dir;
    SpriteCache cache(*renderer, 10.0f);  // 40 px = 4 world units
    const auto maskFile = dir.Write(
        "mask.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                    R"(<rect x="0" y="0" width="20" height="40" fill="#ffffff"/>)"
                    R"(<rect x="20" y="20" width="20" height="20" fill="#ffffff"/></svg>)");
    const Sprite mask = cache.Get(maskFile.string());
    const Sprite red = cache.Get(dir.WriteSolidSvg("red.svg", 40, 40, "#ff0000").string());
    ASSERT_FALSE(mask.IsEmpty());

    const SortingLayers layers;
    const Camera2D camera({0, 0}, 5, window->DrawableSize());
    DrawCommand maskCommand = SpriteAt(mask, {0, 0}, SortingLayers::kDefaultLayerId, 1);
    maskCommand.stencil = {StencilCompare::Always, 1, 0xFF, /*write=*/true, /*colorWrite=*/false};
    DrawCommand masked = SpriteAt(red, {0, 0}, SortingLayers::kDefaultLayerId, 2);
    masked.stencil = {StencilCompare::Equal, 1, 0xFF, false, true};
    std::vector<DrawCommand> commands{maskCommand, masked};
    renderer->Render(commands, camera, Color::FromHex(0x202020), layers);
    const auto pixels = renderer->ReadPixels();
    ASSERT_TRUE(pixels.has_value());
    // The square spans pixels 80..120 across and 30..70 down; its top-right quarter is x > 100,
    // y < 50.
    const Probe probes[] = {
        {"top-left", 90, 40, kRed},       {"bottom-left", 90, 60, kRed},
        {"bottom-right", 110, 60, kRed},  {"transparent top-right", 110, 40, kBackground},
        {"outside", 20, 50, kBackground},
    };
    ExpectPixels(*pixels, probes);
    cache.Clear();
}

}  // namespace
}  // namespace engine
