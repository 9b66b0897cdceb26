/*
 * Drives the render service over a null renderer and checks two things: sprites loaded from SVG
 * are rasterised again when the drawable gets denser, and a frame is drawn only if the picture has
 * changed since the last one. The first test renders frames directly and reads the sprite's pixel
 * size. The others step the engine through a shared fixture and compare the renderer's frame
 * count.
 */
#include "engine/render/render_service.h"

#include "engine/core/engine.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_fixtures.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace engine {
namespace {

// A window on a HiDPI screen may report its real drawable only after it opened: 540x960 points
// turn out to be 1080x1920 pixels. Sprites loaded before then must be rasterised again for it.
TEST(RenderService, SpritesFollowTheDrawablesPixelDensity) {
    Engine engine;
    test::ScratchDir dir;
    const auto file = dir.WriteSolidSvg("cube.svg", 100, 100, "#ff0000");
    auto& render = engine.GetService<RenderService>();
    // Size and camera are set before the sprite is loaded, because together they give the density
    // it is rasterised at: 960 pixels over 2 x 4.8 units is 100 per unit.
    render.UseRenderer(std::make_unique<NullRenderer>(), {540, 960});
    render.MainCamera().SetHalfHeight(4.8f);  // 100 drawable pixels per unit

    auto& sprite = engine.CreateGameObject("cube").AddComponent<SpriteRenderer>(
        render.LoadSprite(file.string()));
    EXPECT_EQ(sprite.GetSprite().pixelRect.width, 100);
    const Vec2 worldSize = sprite.Size();

    // Now 1920 pixels cover the same 9.6 units, 200 per unit. The sprite doubles its pixels but
    // must keep its world size, or the scene would change with the screen.
    render.SetDrawableSize({1080, 1920});
    render.RenderFrame();
    EXPECT_EQ(sprite.GetSprite().pixelRect.width, 200);
    EXPECT_EQ(sprite.Size(), worldSize);
    EXPECT_EQ(render.LoadSprite(file.string()).pixelRect.width, 200);

    // A window dragged a little is within a raster step: the rasters stay.
    render.SetDrawableSize({1100, 1950});
    // 1950 over 9.6 is about 203 per unit, under 2% more than the rasters have.
    render.RenderFrame();
    EXPECT_EQ(sprite.GetSprite().pixelRect.width, 200);
}

constexpr float kFrame = 1.0f / 60.0f;

// A window-like render service over the null backend, showing one sprite.
struct Fixture {
    Fixture() {
        auto made = std::make_unique<NullRenderer>();
        // Taken before the move, which leaves the unique_ptr empty.
        renderer = made.get();
        render.UseRenderer(std::move(made), {540, 960});
        // Lets each engine step draw, but a step whose picture is unchanged is still skipped, as
        // the next test shows.
        render.SetRenderEveryFrame(true);
    }
    // Must stay the first member: the references below are initialised from it in order of
    // declaration.
    Engine engine;
    RenderService& render = engine.GetService<RenderService>();
    NullRenderer* renderer = nullptr;  // owned by the render service
    SpriteRenderer& sprite = engine.CreateGameObject("cube").AddComponent<SpriteRenderer>(
        Sprite::Whole(static_cast<TextureId>(7), 50, 50, 100.0f));
};

TEST(RenderService, AStillFrameIsNotDrawnAgain) {
    Fixture f;
    f.engine.Step(kFrame);
    EXPECT_TRUE(f.render.DrewLastFrame());
    EXPECT_EQ(f.renderer->FrameCount(), 1);
    f.engine.StepFrames(3, kFrame);
    EXPECT_FALSE(f.render.DrewLastFrame());
    EXPECT_EQ(f.renderer->FrameCount(), 1);
}

TEST(RenderService, AnyChangeToThePictureDrawsTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> change;
    };
    // Each entry makes one change and nothing else. The expose alters nothing in the scene, so
    // there the request alone must cause the frame.
    const Case cases[] = {
        {"a moved object",
         [](Fixture& f) {
             f.sprite.transform().SetLocalPosition({1, 0, 0});
         }},
        {"a tint",
         [](Fixture& f) {
             f.sprite.SetColor({1, 0, 0, 1});
         }},
        {"a hidden object", [](Fixture& f) { f.sprite.gameObject().SetActive(false); }},
        {"a new object",
         [](Fixture& f) {
             f.engine.CreateGameObject("more").AddComponent<SpriteRenderer>(
                 Sprite::Whole(static_cast<TextureId>(8), 10, 10, 100.0f));
         }},
        {"the camera", [](Fixture& f) { f.render.MainCamera().SetHalfHeight(7); }},
        {"the clear colour", [](Fixture& f) { f.render.SetClearColor(Color::White()); }},
        {"a resize",
         [](Fixture& f) {
             f.render.SetDrawableSize({600, 900});
         }},
        {"an expose", [](Fixture& f) { f.render.RequestRedraw(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // The first step draws and the second finds nothing new, so the count of 1 shows the
        // picture at rest before the change.
        f.engine.StepFrames(2, kFrame);
        ASSERT_EQ(f.renderer->FrameCount(), 1);
        c.change(f);
        f.engine.Step(kFrame);
        EXPECT_TRUE(f.render.DrewLastFrame());
        EXPECT_EQ(f.renderer->FrameCount(), 2);
        // One change is worth one frame; a further step must not draw it again.
        f.engine.Step(kFrame);
        EXPECT_EQ(f.renderer->FrameCount(), 2);
    }
}

}  // namespace
}  // namespace engine
