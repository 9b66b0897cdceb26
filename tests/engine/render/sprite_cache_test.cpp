#include "engine/render/sprite_cache.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/image.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_fixtures.h"

namespace engine {
namespace {

TEST(SpriteCache, SvgSizeIsKnownHeadlessAndScalesItsPixelsNotItsWorldSize) {
    test::ScratchDir dir;
    const auto file = dir.WriteSolidSvg("cube.svg", 60, 40, "#ff0000");
    NullRenderer renderer;
    SpriteCache cache(renderer, 100.0f);

    const Sprite plain = cache.Get(file.string());
    EXPECT_EQ(plain.pixelRect.width, 60);
    EXPECT_EQ(plain.pixelRect.height, 40);
    EXPECT_FLOAT_EQ(plain.WorldSize().x, 0.6f);
    EXPECT_FLOAT_EQ(plain.WorldSize().y, 0.4f);
    ASSERT_TRUE(renderer.Texture(plain.texture).has_value());
    EXPECT_EQ(renderer.Texture(plain.texture)->width, 60);

    const Sprite sharp = cache.Get(file.string(), 2.0f);
    EXPECT_EQ(sharp.pixelRect.width, 120);
    EXPECT_EQ(sharp.pixelRect.height, 80);
    EXPECT_FLOAT_EQ(sharp.WorldSize().x, 0.6f);
    EXPECT_NE(sharp.texture, plain.texture);
}

TEST(SpriteCache, SvgWithOnlyAViewBoxTakesItsSizeFromIt) {
    test::ScratchDir dir;
    const auto file =
        dir.Write("box.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 20" stroke-width="2">)"
                  R"(<rect width="30" height="20" fill="#00ff00"/></svg>)");
    NullRenderer renderer;
    SpriteCache cache(renderer);
    const Sprite sprite = cache.Get(file.string(), 3.0f);
    EXPECT_EQ(sprite.pixelRect.width, 90);
    EXPECT_EQ(sprite.pixelRect.height, 60);
}

TEST(SpriteCache, PngKeepsItsPixelsAtAnyScale) {
    test::ScratchDir dir;
    Image image{7, 3, std::vector<std::uint8_t>(7 * 3 * 4, 200)};
    const auto file = dir.Path() / "strip.png";
    ASSERT_TRUE(SavePng(image, file));
    NullRenderer renderer;
    SpriteCache cache(renderer, 50.0f);

    const Sprite sprite = cache.Get(file.string(), 2.0f);
    EXPECT_EQ(sprite.pixelRect.width, 7);
    EXPECT_EQ(sprite.pixelRect.height, 3);
    EXPECT_FLOAT_EQ(sprite.WorldSize().x, 7.0f / 50.0f);
}

TEST(SpriteCache, LoadsOncePerPathAndScale) {
    test::ScratchDir dir;
    const auto file = dir.WriteSolidSvg("a.svg", 10, 10, "blue");
    NullRenderer renderer;
    SpriteCache cache(renderer);
    const Sprite first = cache.Get(file.string());
    const Sprite again = cache.Get(file.string());
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_EQ(renderer.LiveTextureCount(), 1);
    cache.Clear();
    EXPECT_EQ(renderer.LiveTextureCount(), 0);
}

TEST(SpriteCache, MissingFileLogsOnceWithItsPathAndGivesAnEmptySprite) {
    LogCapture capture;
    test::ScratchDir dir;
    const auto missing = (dir.Path() / "nowhere.svg").string();
    NullRenderer renderer;
    SpriteCache cache(renderer);
    EXPECT_TRUE(cache.Get(missing).IsEmpty());
    EXPECT_TRUE(cache.Get(missing).IsEmpty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(missing));
    EXPECT_EQ(renderer.LiveTextureCount(), 0);
}

}  // namespace
}  // namespace engine
