#include "engine/render/gl/gl_renderer.h"

#include "engine/platform/window.h"
#include "engine/render/camera_2d.h"
#include "engine/render/color_effect.h"
#include "engine/render/image.h"
#include "engine/render/materials.h"
#include "engine/render/offscreen_gl.h"
#include "engine/render/render_fixtures.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_cache.h"
#include "fixtures/engine/pixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kBackground = 0x202020FF;

using test::MakeOffscreenGl;
using test::SpriteAt;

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

// A background that covers the whole view hides what sorts before it, also when a stencil mask
// is among those: the mask still shapes the masked square drawn after the background, while a
// plain sprite under the background costs no draw call.
TEST(GlRenderer, ACoveringBackgroundHidesWhatIsUnderItButKeepsItsMasksStencil) {
    auto gl = MakeOffscreenGl(200, 100);
    if (!gl) GTEST_SKIP() << "no GL context can be created here (see the log); skipped";
    GlRenderer* renderer = gl->renderer.get();
    const Window* window = gl->window.get();

    test::ScratchDir dir;
    SpriteCache cache(*renderer, 10.0f);  // 40 px = 4 world units
    const Sprite red = cache.Get(dir.WriteSolidSvg("red.svg", 40, 40, "#ff0000").string());
    const Sprite green = cache.Get(dir.WriteSolidSvg("green.svg", 40, 40, "#00ff00").string());
    const Sprite blue = cache.Get(dir.WriteSolidSvg("blue.svg", 20, 10, "#0000ff").string());
    ASSERT_FALSE(blue.IsEmpty());

    const SortingLayers layers;
    const Camera2D camera({0, 0}, 5, window->DrawableSize());
    const int layer = SortingLayers::kDefaultLayerId;
    DrawCommand under = SpriteAt(green, {-6, 0}, layer, 1);
    // A mask drawn in colour too: its colour is covered, its stencil is not.
    DrawCommand mask = SpriteAt(green, {-1, 0}, layer, 2);
    mask.stencil = {StencilCompare::Always, 1, 0xFF, /*write=*/true, /*colorWrite=*/true};
    DrawCommand background = SpriteAt(blue, {0, 0}, layer, 3);
    background.transform = Affine2D::FromTRS({0, 0}, 0, {10, 10});  // 20x10 units: the view
    background.opaque = true;
    DrawCommand masked = SpriteAt(red, {1, 0}, layer, 4);
    masked.stencil = {StencilCompare::Equal, 1, 0xFF, false, true};
    std::vector<DrawCommand> commands{under, mask, background, masked};
    renderer->Render(commands, camera, Color::FromHex(0x202020), layers);
    EXPECT_EQ(renderer->LastDrawCalls(), 3) << "the mask, the background, the masked square";
    const auto pixels = renderer->ReadPixels();
    ASSERT_TRUE(pixels.has_value());
    // The mask spans pixels 70..110 across, the red square 90..130; both 30..70 down.
    const Probe probes[] = {
        {"red inside the mask", 100, 50, kRed},   {"red outside the mask", 120, 50, kBlue},
        {"the mask's own colour", 80, 50, kBlue}, {"the sprite under it", 45, 50, kBlue},
        {"the background", 170, 20, kBlue},
    };
    ExpectPixels(*pixels, probes);
    cache.Clear();
}

// What the colour-effect program draws for an opaque red texel, as 0xRRGGBB (the CPU formula).
unsigned EffectOnRed(MaterialId material) {
    const Color out = ApplyColorEffect(
        Color{1, 0, 0, 1}, ColorEffect::Of(Materials::Instance().GetOrDefault(material)));
    const auto byte = [](float channel) { return static_cast<unsigned>(channel * 255.0f + 0.5f); };
    return byte(out.r) << 16 | byte(out.g) << 8 | byte(out.b);
}

struct NearProbe {
    const char* where;
    int x;
    int y;
    unsigned rgb;
};

void ExpectNearPixels(const Image& pixels, std::span<const NearProbe> probes) {
    constexpr int kNear = 3 * 3;  // rounding on the GPU side
    for (const NearProbe& probe : probes) {
        SCOPED_TRACE(probe.where);
        const std::uint32_t rgba = pixels.PixelRgba(probe.x, probe.y);
        EXPECT_LE(test::ColorDistance(rgba, probe.rgb), kNear) << std::hex << rgba;
    }
}

// A 200x100 offscreen frame showing 20x10 units (ten pixels a unit, the origin in the middle)
// and a red square sprite of 4 units; materials start and end empty.
class ColourEffectGl : public ::testing::Test {
protected:
    void SetUp() override {
        _gl = MakeOffscreenGl(200, 100);
        if (!_gl) GTEST_SKIP() << "no GL context can be created here (see the log); skipped";
        ASSERT_NE(_gl->renderer, nullptr);
        Materials::Reset();
        _cache.emplace(*_gl->renderer, 10.0f);
        red = _cache->Get(_dir.WriteSolidSvg("red.svg", 40, 40, "#ff0000").string());
        ASSERT_FALSE(red.IsEmpty());
    }
    void TearDown() override {
        if (_cache) _cache->Clear();
        Materials::Reset();
    }

    [[nodiscard]] MaterialId Effect(std::string_view shader, float hueDegrees = 0) {
        const MaterialId id = Materials::Instance().Create("effect", shader);
        if (hueDegrees != 0) Materials::Instance().Get(id)->SetFloat(kHueShiftProperty, hueDegrees);
        return id;
    }
    [[nodiscard]] DrawCommand Square(const Sprite& sprite, float x, std::uint64_t sequence,
                                     MaterialId material) const {
        DrawCommand command = SpriteAt(sprite, {x, 0}, SortingLayers::kDefaultLayerId, sequence);
        command.material = material;
        return command;
    }
    [[nodiscard]] Sprite Load(const std::string& name, const std::string& svg) {
        return _cache->Get(_dir.Write(name, svg).string());
    }
    // Draws the commands and reads the frame back.
    Image Frame(std::vector<DrawCommand> commands) {
        const Camera2D camera({0, 0}, 5, _gl->window->DrawableSize());
        _gl->renderer->Render(commands, camera, Color::FromHex(0x202020), SortingLayers());
        auto pixels = _gl->renderer->ReadPixels();
        EXPECT_TRUE(pixels.has_value());
        return pixels.value_or(Image{});
    }
    [[nodiscard]] int DrawCalls() const { return _gl->renderer->LastDrawCalls(); }

    Sprite red;

private:
    std::optional<test::OffscreenGl> _gl;
    test::ScratchDir _dir;
    std::optional<SpriteCache> _cache;
};

// Three red squares in a row: greyed, hue-turned by 240 (green) and plain. The greyed one draws
// first, so a hue material that lacks "_EffectAmount" shows whether values leak between them.
TEST_F(ColourEffectGl, MaterialsRecolourAndGreyWithoutTextureCopies) {
    const MaterialId grey = Effect(kGrayScaleShader);
    const MaterialId hue = Effect(kColorChangeShader, 240);
    const Image pixels = Frame(
        {Square(red, -6, 1, grey), Square(red, 0, 2, hue), Square(red, 6, 3, MaterialId::Default)});
    EXPECT_EQ(DrawCalls(), 3);
    ASSERT_EQ(EffectOnRed(grey), 0x4C4C4Cu);  // the luminance of red, 0.299
    ASSERT_EQ(EffectOnRed(hue), 0x00FF00u);
    const NearProbe probes[] = {
        {"greyed", 40, 50, EffectOnRed(grey)},
        {"hue-turned", 100, 50, EffectOnRed(hue)},
        {"plain", 160, 50, 0xFF0000},
        {"between", 70, 50, 0x202020},
    };
    ExpectNearPixels(pixels, probes);
}

// Two objects with their own materials of equal values go out in one call; another value splits.
TEST_F(ColourEffectGl, SpritesWithEqualEffectsShareOneDrawCall) {
    const MaterialId green = Effect(kColorChangeShader, 240);
    const Image same =
        Frame({Square(red, -6, 1, green), Square(red, 0, 2, Effect(kColorChangeShader, 240))});
    EXPECT_EQ(DrawCalls(), 1);
    const NearProbe greens[] = {{"left", 40, 50, 0x00FF00}, {"middle", 100, 50, 0x00FF00}};
    ExpectNearPixels(same, greens);

    const Image other =
        Frame({Square(red, -6, 1, green), Square(red, 0, 2, Effect(kColorChangeShader, 120))});
    EXPECT_EQ(DrawCalls(), 2);
    const NearProbe split[] = {{"left", 40, 50, 0x00FF00}, {"middle", 100, 50, 0x0000FF}};
    ExpectNearPixels(other, split);
}

// A mask solid on its left half, then a hue-turned red square tested against it: green on the
// left, nothing on the right.
TEST_F(ColourEffectGl, AMaskedSpriteCanBeHueShiftedToo) {
    const Sprite mask =
        Load("mask.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                         R"(<rect x="0" y="0" width="20" height="40" fill="#ffffff"/></svg>)");
    DrawCommand maskCommand = Square(mask, 0, 1, MaterialId::Default);
    maskCommand.stencil = {StencilCompare::Always, 1, 0xFF, /*write=*/true, /*colorWrite=*/false};
    DrawCommand masked = Square(red, 0, 2, Effect(kColorChangeShader, 240));
    masked.stencil = {StencilCompare::Equal, 1, 0xFF, false, true};
    const Image pixels = Frame({maskCommand, masked});
    // The square spans pixels 80..120 across; the mask is solid left of 100.
    const NearProbe probes[] = {{"inside the mask", 90, 50, 0x00FF00},
                                {"outside the mask", 110, 50, 0x202020}};
    ExpectNearPixels(pixels, probes);
}

}  // namespace
}  // namespace engine
