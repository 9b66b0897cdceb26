/*
 * Writes small SVG and PNG files to a scratch folder, loads them through the cache and checks the
 * sprites, the log and the textures that come of it. NullRenderer stands behind the cache and
 * keeps a record of live textures, so uploads and releases can be checked without a display. A
 * Sprite is a plain copy of what held when Get returned it; once pages grow or art is rescaled,
 * Refresh turns an old copy into a current one. The renderer is declared before the cache in each
 * test because the cache is built on it and has to go first.
 */
#include "engine/render/sprite_cache.h"

#include "engine/render/image.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_fixtures.h"
#include "engine/util/log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

TEST(SpriteCache, SvgSizeIsKnownHeadlessAndScalesItsPixelsNotItsWorldSize) {
    test::ScratchDir dir;
    const auto file = dir.WriteSolidSvg("cube.svg", 60, 40, "#ff0000");
    NullRenderer renderer;
    // 100 pixels make one world unit, so the 60 by 40 drawing measures 0.6 by 0.4.
    SpriteCache cache(renderer, 100.0f);

    const Sprite plain = cache.Get(file.string());
    EXPECT_EQ(plain.pixelRect.width, 60);
    EXPECT_EQ(plain.pixelRect.height, 40);
    EXPECT_FLOAT_EQ(plain.WorldSize().x, 0.6f);
    EXPECT_FLOAT_EQ(plain.WorldSize().y, 0.4f);
    // It sits on an atlas page, which the sprite's texture size names.
    ASSERT_TRUE(renderer.Texture(plain.texture).has_value());
    EXPECT_EQ(renderer.Texture(plain.texture)->width, plain.textureWidth);
    EXPECT_GE(plain.textureWidth, 60);

    // Twice the scale gives 120 by 80 pixels, yet the world width stays 0.6: the scale buys
    // sharpness, not size.
    const Sprite sharp = cache.Get(file.string(), 2.0f);
    EXPECT_EQ(sharp.pixelRect.width, 120);
    EXPECT_EQ(sharp.pixelRect.height, 80);
    EXPECT_FLOAT_EQ(sharp.WorldSize().x, 0.6f);
    EXPECT_NE(sharp.pixelRect, plain.pixelRect);  // a raster of its own
}

TEST(SpriteCache, SvgWithOnlyAViewBoxTakesItsSizeFromIt) {
    test::ScratchDir dir;
    // The root element has no width or height, which leaves the viewBox as the one source of a
    // size: 30 by 20, or 90 by 60 at scale 3.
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
    // Four bytes a pixel, so 7 * 3 * 4 = 84 bytes, each set to 200.
    Image image{7, 3, std::vector<std::uint8_t>(7 * 3 * 4, 200)};
    const auto file = dir.Path() / "strip.png";
    ASSERT_TRUE(SavePng(image, file));
    NullRenderer renderer;
    SpriteCache cache(renderer, 50.0f);

    // An SVG would come out 14 pixels wide at scale 2. A PNG has no more detail to give, so it
    // stays at 7, and 7 / 50 gives its world width.
    const Sprite sprite = cache.Get(file.string(), 2.0f);
    EXPECT_EQ(sprite.pixelRect.width, 7);
    EXPECT_EQ(sprite.pixelRect.height, 3);
    EXPECT_FLOAT_EQ(sprite.WorldSize().x, 7.0f / 50.0f);
}

TEST(SpriteCache, ASpriteKnowsWhetherItsPixelsAreAllSolidOrAllTransparent) {
    struct Case {
        const char* name;
        std::uint8_t secondAlpha;
        bool opaque;
        bool clear;
    };
    // One transparent pixel of two is enough to lose opaque but not enough to earn clear, so the
    // middle case has neither flag.
    const Case cases[] = {
        {"solid.png", 255, true, false},
        {"partly.png", 0, false, false},
        {"none.png", 0, false, true},
    };
    test::ScratchDir dir;
    NullRenderer renderer;
    SpriteCache cache(renderer, 50.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image{2, 1, {9, 9, 9, 255, 9, 9, 9, c.secondAlpha}};
        // The first pixel above is fixed at alpha 255, so the fully transparent case needs its
        // whole buffer replaced.
        if (c.clear) image.rgba = std::vector<std::uint8_t>(2 * 4, 0);
        const auto file = dir.Path() / c.name;
        ASSERT_TRUE(SavePng(image, file));
        const Sprite sprite = cache.Get(file.string());
        EXPECT_EQ(sprite.opaque, c.opaque);
        EXPECT_EQ(sprite.clear, c.clear);
    }
}

TEST(SpriteCache, LoadsOncePerPathAndScale) {
    test::ScratchDir dir;
    const auto file = dir.WriteSolidSvg("a.svg", 10, 10, "blue");
    NullRenderer renderer;
    SpriteCache cache(renderer);
    const Sprite first = cache.Get(file.string());
    const Sprite again = cache.Get(file.string());
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_EQ(first.pixelRect, again.pixelRect);
    // One texture after two calls shows that the second Get was answered from the cache.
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
    // The failure is remembered like a success: the second call gives the same empty sprite and
    // adds no second error.
    EXPECT_TRUE(cache.Get(missing).IsEmpty());
    EXPECT_TRUE(cache.Get(missing).IsEmpty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(missing));
    EXPECT_EQ(renderer.LiveTextureCount(), 0);
}

TEST(SpriteCache, SpritesShareAtlasPagesAndEarlierOnesFollowAPageThatGrew) {
    test::ScratchDir dir;
    NullRenderer renderer;
    SpriteCache cache(renderer);
    std::vector<Sprite> sprites;
    // Forty squares of 100 by 100 come to 400,000 pixels, which makes the page grow after the
    // first sprite was handed out, while one texture still holds them all.
    for (int i = 0; i < 40; ++i) {
        const auto file = dir.WriteSolidSvg(fmt::format("s{}.svg", i), 100, 100, "#123456");
        sprites.push_back(cache.Get(file.string()));
    }
    EXPECT_EQ(cache.TextureCount(), 1u);
    EXPECT_EQ(renderer.LiveTextureCount(), 1);
    const Sprite& first = sprites.front();
    // The copy in first still carries the page height from before the growth. Coordinates worked
    // out from that height would be off, hence the Refresh.
    const Sprite current = cache.Refresh(first);
    ASSERT_TRUE(renderer.Texture(current.texture).has_value());
    EXPECT_EQ(current.textureHeight, renderer.Texture(current.texture)->height);
    EXPECT_GT(current.textureHeight, first.textureHeight);  // the page grew after it came
    EXPECT_EQ(current.pixelRect, first.pixelRect);          // and it kept its place
    // No two sprites overlap on the page.
    for (std::size_t a = 0; a < sprites.size(); ++a) {
        for (std::size_t b = a + 1; b < sprites.size(); ++b) {
            const Rect& p = sprites[a].pixelRect;
            const Rect& q = sprites[b].pixelRect;
            // Two rectangles are apart if one ends at or before the start of the other on either
            // axis, so touching edges are allowed.
            const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x ||
                               p.y + p.height <= q.y || q.y + q.height <= p.y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

TEST(SpriteCache, PreloadDecodesNowSoALaterGetNeedsNoFile) {
    test::ScratchDir dir;
    const auto file = dir.WriteSolidSvg("late.svg", 30, 20, "#00ff00");
    NullRenderer renderer;
    SpriteCache cache(renderer);
    const std::string path = file.string();
    // A view into path, which therefore has to be a named string that outlives the array.
    const std::string_view paths[] = {path};
    cache.Preload(paths, 2.0f);
    // With the file gone, the Get below can succeed only from what Preload decoded. It asks for
    // the same scale of 2, since another scale is another raster.
    std::filesystem::remove(file);
    const Sprite sprite = cache.Get(path, 2.0f);
    EXPECT_EQ(sprite.pixelRect.width, 60);
    EXPECT_EQ(sprite.pixelRect.height, 40);
}

TEST(SpriteCache, RescaleRasterisesAgainAndHandedOutSpritesFollow) {
    test::ScratchDir dir;
    const auto file = dir.WriteSolidSvg("cube.svg", 50, 50, "#ff00ff");
    NullRenderer renderer;
    SpriteCache cache(renderer);
    const Sprite before = cache.Get(file.string(), 1.0f);
    cache.Rescale(2.0f);
    const Sprite after = cache.Refresh(before);
    // 50 pixels at scale 1 become 100 after the rescale by 2, and the world size must not move
    // with them.
    EXPECT_EQ(after.pixelRect.width, 100);
    EXPECT_FLOAT_EQ(after.WorldSize().x, before.WorldSize().x);
    EXPECT_EQ(cache.Get(file.string(), 2.0f).pixelRect, after.pixelRect);  // the same raster
    // A slight change stays within the snapped step: nothing to redo.
    cache.Rescale(1.05f);
    EXPECT_EQ(cache.Refresh(after).pixelRect, after.pixelRect);
}

// Large art that nothing holds any more goes; what something holds, and small sprites on the
// shared pages, stay.
TEST(SpriteCache, LargeSpritesNothingHoldsAreReleased) {
    test::ScratchDir dir;
    NullRenderer renderer;
    SpriteCache cache(renderer);
    // At 600 by 600 the two large sprites are released one by one, whereas the small one lives on
    // a shared page and stays although it is not in the held list.
    const Sprite kept = cache.Get(dir.WriteSolidSvg("kept.svg", 600, 600, "#ff0000").string());
    const Sprite dropped =
        cache.Get(dir.WriteSolidSvg("dropped.svg", 600, 600, "#00ff00").string());
    const Sprite small = cache.Get(dir.WriteSolidSvg("small.svg", 40, 40, "#0000ff").string());
    ASSERT_TRUE(renderer.Texture(dropped.texture).has_value());
    // What is held is named by source, not by texture, and only dropped qualifies for release,
    // hence the count of 1.
    const SpriteSource held[] = {kept.source};
    EXPECT_EQ(cache.ReleaseUnheld(held), 1);
    EXPECT_TRUE(renderer.Texture(kept.texture).has_value());
    EXPECT_FALSE(renderer.Texture(dropped.texture).has_value());
    EXPECT_TRUE(renderer.Texture(small.texture).has_value());
    // Asked for again, it loads again.
    const Sprite again = cache.Get(dir.Path().string() + "/dropped.svg");
    EXPECT_TRUE(renderer.Texture(again.texture).has_value());
}

}  // namespace
}  // namespace engine
