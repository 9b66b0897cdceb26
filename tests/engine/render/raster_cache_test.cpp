/*
 * Exercises a disk cache of rasterised pictures that is looked up by the source's bytes and the
 * scale. A generated picture is stored, and a lookup must give it back intact, or give nothing
 * when the key differs or the entry file was altered. The last test puts a cache folder under two
 * SpriteCache objects in turn, which play two runs of the program.
 */
#include "engine/render/raster_cache.h"

#include "engine/render/image.h"
#include "engine/render/render_fixtures.h"
#include "engine/render/sprite_cache.h"
#include "fixtures/engine/pixel_sink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {
namespace {

// The span borrows the string's memory. A temporary argument lives until the end of the full
// expression, which covers the cache call, but a span kept in a variable would outlive it.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Red runs 255, 17, 17 and blue counts the pixels, so shifted or swapped pixels compare unequal.
// Blue would repeat after 256 pixels; the largest picture here has 63.
Image Checkered(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // Stays 2 whatever scale a test stores the picture under; the one test that compares it also
    // stores at 2.
    image.scale = 2.0f;
    for (int i = 0; i < width * height; ++i) {
        const std::uint8_t v = (i % 3 == 0) ? 255 : 17;
        image.rgba.insert(image.rgba.end(), {v, 40, static_cast<std::uint8_t>(i), 255});
    }
    return image;
}

TEST(RasterCache, GivesBackWhatItKeptForTheSameSourceAndScaleOnly) {
    test::ScratchDir dir;
    const RasterCache cache(dir.Path() / "cache");
    const std::string source = "<svg>one</svg>";
    const Image image = Checkered(5, 3);
    ASSERT_TRUE(cache.Store(Bytes(source), 2.0f, image));

    const std::optional<Image> found = cache.Find(Bytes(source), 2.0f);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->width, 5);
    EXPECT_EQ(found->height, 3);
    EXPECT_EQ(found->scale, 2.0f);
    EXPECT_EQ(found->rgba, image.rgba);
    EXPECT_FALSE(cache.Find(Bytes(source), 1.5f)) << "another density";
    EXPECT_FALSE(cache.Find(Bytes("<svg>two</svg>"), 2.0f)) << "another file";
    for (const auto& entry : std::filesystem::directory_iterator(cache.Dir()))
        EXPECT_EQ(entry.path().extension(), ".raster") << "no temporary file is left";
}

TEST(RasterCache, ADamagedOrForeignEntryIsIgnoredAndTheNextStoreMendsIt) {
    const std::string source = "<svg>kept</svg>";
    const Image image = Checkered(4, 4);
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    // Each change gets the whole entry file as bytes. The fixed offsets are positions in that
    // file, so a change of its layout has to be followed here. The flipped pixel keeps the length,
    // so comparing lengths alone would not notice it.
    const Case cases[] = {
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 5); }},
        {"a pixel flipped", [](std::string& bytes) { bytes[bytes.size() - 3] ^= 0x40; }},
        {"bytes after the pixels", [](std::string& bytes) { bytes += "xx"; }},
        {"another format", [](std::string& bytes) { bytes[7] = '9'; }},
        {"a huge size claimed",
         [](std::string& bytes) {
             bytes[28] = '\x7f';
             bytes[31] = '\x7f';
         }},
        {"foreign bytes", [](std::string& bytes) { bytes.assign(200, 'z'); }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchDir dir;
        const RasterCache cache(dir.Path());
        ASSERT_TRUE(cache.Store(Bytes(source), 1.0f, image));
        const std::filesystem::path entry = cache.EntryPath(Bytes(source), 1.0f);
        std::string bytes;
        {
            std::ifstream in(entry, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.damage(bytes);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Find opens it.
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;

        EXPECT_FALSE(cache.Find(Bytes(source), 1.0f).has_value());
        // The damaged file is still in place, so Store has to replace it and not take its presence
        // for a finished entry.
        ASSERT_TRUE(cache.Store(Bytes(source), 1.0f, image));
        const std::optional<Image> mended = cache.Find(Bytes(source), 1.0f);
        ASSERT_TRUE(mended.has_value());
        EXPECT_EQ(mended->rgba, image.rgba);
    }
}

TEST(RasterCache, ASpriteCacheRastersAnSvgOnceAndReadsItBackInTheNextRun) {
    test::ScratchDir dir;
    const std::filesystem::path svg = dir.WriteSolidSvg("cube.svg", 30, 20, "#ff0000");
    const std::filesystem::path folder = dir.Path() / "cache";
    // Read back byte for byte, because the lookup below only matches if the sprite cache stored
    // its raster under the file's exact contents.
    std::string source;
    {
        std::ifstream in(svg, std::ios::binary);
        source.assign(std::istreambuf_iterator<char>(in), {});
    }
    {
        // The renderer is declared before the cache that refers to it, so it is destroyed after
        // it. The folder is set before Get so that the raster made there is kept.
        test::PixelSink renderer;
        SpriteCache first(renderer);
        first.UseDiskCache(folder);
        const Sprite sprite = first.Get(svg.string(), 2.0f);
        EXPECT_EQ(sprite.pixelRect.width, 60);
        EXPECT_TRUE(sprite.opaque) << "a solid rectangle";
    }
    const RasterCache cache(folder);
    const std::optional<Image> kept = cache.Find(Bytes(source), 2.0f);
    ASSERT_TRUE(kept.has_value()) << "the first run kept its raster";
    EXPECT_EQ(kept->width, 60);

    // What the next run finds in the cache is what it uses: it does not rasterise again.
    ASSERT_TRUE(cache.Store(Bytes(source), 2.0f, Checkered(7, 9)));
    test::PixelSink renderer;
    SpriteCache next(renderer);
    next.UseDiskCache(folder);
    const Sprite sprite = next.Get(svg.string(), 2.0f);
    // Rasterising the 30 by 20 file at scale 2 would give 60 by 40, so 7 by 9 can only come from
    // the planted entry.
    EXPECT_EQ(sprite.pixelRect.width, 7);
    EXPECT_EQ(sprite.pixelRect.height, 9);
}

}  // namespace
}  // namespace engine
