#include "engine/render/materials.h"
#include "engine/render/render_fixtures.h"
#include "fixtures/engine/offscreen_engine.h"
#include "fixtures/shell/circle_masked_square.h"
#include "shell/masking/sprite_mask.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kBackground = 0x000000;
constexpr int kNear = 40 * 40;  // squared colour distance that still counts as that colour

// A red square of 4 units under a sprite mask of a circle 3 units across, drawn offscreen at 50
// pixels per unit: red inside the circle, the background outside it, corners of the square too.
TEST(SpriteMaskRender, ASpriteUnderACircularMaskIsDrawnInsideTheCircleOnly) {
    engine::Materials::Reset();
    SpriteMask::ResetStencilIds();
    test::ScratchDir dir;
    {
        auto offscreen = test::MakeOffscreenEngine(300, 3.0f);
        if (!offscreen) GTEST_SKIP() << "no GL context can be created here (see the log); skipped";
        test::CircleMaskedRedSquare(*offscreen, dir);
        const test::WorldProbe probes[] = {
            {"centre", {0, 0}, kRed},
            {"inside the rim", {1.3f, 0}, kRed},
            {"square's corner, outside the circle", {1.8f, 1.8f}, kBackground},
            {"square's edge, outside the circle", {0, -1.8f}, kBackground},
            {"outside both", {2.7f, 0}, kBackground},
        };
        test::ExpectFrameColours(*offscreen, probes, kNear);
    }
    engine::Materials::Reset();
}

}  // namespace
}  // namespace shell
