/*
 * Checks that loading an SVG file either fails with an error in the log or gives pixels at the
 * document's size times the scale asked for. Each picture is written into a scratch folder of its
 * own and goes to LoadImageFile by path. The refusals run through one table that pairs root
 * attributes and a scale with the text the log must hold.
 */
#include "engine/render/image.h"

#include "engine/render/render_fixtures.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

constexpr const char* kSvgOpen = R"(<svg xmlns="http://www.w3.org/2000/svg" )";

struct RefusedSvg {
    const char* name;
    std::string attributes;  // of the root element
    float scale;
    const char* logged;
};

// The loader keeps its parsed picture when the size it finds is not positive: such files must
// never reach it, or the sanitizer build reports the leak at exit.
TEST(Image, SvgsWithoutASaneRasterSizeAreRefusedWithALogLine) {
    // 8000 by 8000 has far shorter sides than 100000 but makes 64 million pixels. 3000 at scale 8
    // asks for 24000 a side, so the bound has to be applied to the scaled size.
    const RefusedSvg cases[] = {
        {"raster past the side bound", R"(width="100000" height="10")", 1.0f, "past the bound"},
        {"raster past the pixel bound", R"(width="8000" height="8000")", 1.0f, "past the bound"},
        {"bound reached through the scale", R"(width="3000" height="3000")", 8.0f,
         "past the bound"},
        {"no size at all", "", 1.0f, "no positive size"},
        {"zero size", R"(width="0" height="0")", 1.0f, "no positive size"},
        {"negative width beside a viewBox", R"(width="-5" height="10" viewBox="0 0 10 10")", 1.0f,
         "no positive size"},
        {"a unit the size cannot be read in", R"(width="-1mm" height="4mm" viewBox="0 0 4 4")",
         1.0f, "no positive size"},
        {"size only in a comment before the root", "", 1.0f, "no positive size"},
    };
    for (const RefusedSvg& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchDir dir;
        // The case is picked by the word "comment" in its name; renamed without it, the case would
        // merely repeat "no size at all".
        const std::string comment = std::string(c.name).find("comment") != std::string::npos
                                        ? R"(<!-- <svg width="10" height="10"> -->)"
                                        : "";
        const auto file = dir.Write("hostile.svg", comment + kSvgOpen + c.attributes +
                                                       R"(><rect width="4" height="4"/></svg>)");
        LogCapture log;
        EXPECT_FALSE(LoadImageFile(file, c.scale).has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.logged;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "hostile.svg"));
    }
}

TEST(Image, SvgWithinTheBoundRasterisesAtItsScaledSize) {
    test::ScratchDir dir;
    const auto file =
        dir.Write("fine.svg", std::string(kSvgOpen) + R"(width="30" height="20"><rect width="30" )"
                                                      R"(height="20" fill="#ff0000"/></svg>)");
    const auto image = LoadImageFile(file, 4.0f);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 120);
    EXPECT_EQ(image->height, 80);
    // The centre of the 120 by 80 raster: full red and alpha, no green or blue.
    EXPECT_EQ(image->PixelRgba(60, 40), 0xff0000ffu);
}

}  // namespace
}  // namespace engine
