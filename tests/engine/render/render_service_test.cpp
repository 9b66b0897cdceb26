#include "engine/render/render_service.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_fixtures.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// A window on a HiDPI screen may report its real drawable only after it opened: 540x960 points
// turn out to be 1080x1920 pixels. Sprites loaded before then must be rasterised again for it.
TEST(RenderService, SpritesFollowTheDrawablesPixelDensity) {
    Engine engine;
    test::ScratchDir dir;
    const auto file = dir.WriteSolidSvg("cube.svg", 100, 100, "#ff0000");
    auto& render = engine.GetService<RenderService>();
    render.UseRenderer(std::make_unique<NullRenderer>(), {540, 960});
    render.MainCamera().SetHalfHeight(4.8f);  // 100 drawable pixels per unit

    auto& sprite = engine.CreateGameObject("cube").AddComponent<SpriteRenderer>(
        render.LoadSprite(file.string()));
    EXPECT_EQ(sprite.GetSprite().pixelRect.width, 100);
    const Vec2 worldSize = sprite.Size();

    render.SetDrawableSize({1080, 1920});
    render.RenderFrame();
    EXPECT_EQ(sprite.GetSprite().pixelRect.width, 200);
    EXPECT_EQ(sprite.Size(), worldSize);
    EXPECT_EQ(render.LoadSprite(file.string()).pixelRect.width, 200);

    // A window dragged a little is within a raster step: the rasters stay.
    render.SetDrawableSize({1100, 1950});
    render.RenderFrame();
    EXPECT_EQ(sprite.GetSprite().pixelRect.width, 200);
}

}  // namespace
}  // namespace engine
