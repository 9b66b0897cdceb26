/*
 * Renders a masked, recoloured sprite offscreen and compares pixels at chosen world positions, so
 * the colour shader and the stencil test are checked together. Where no GL context can be made,
 * the test is skipped.
 */
#include "engine/render/materials.h"
#include "engine/render/render_fixtures.h"
#include "engine/render/sprite_renderer.h"
#include "fixtures/engine/offscreen_engine.h"
#include "fixtures/shell/circle_masked_square.h"
#include "shell/effects/zorel_fx_color_change.h"
#include "shell/masking/sprite_mask.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

constexpr unsigned kGreen = 0x00FF00;
constexpr unsigned kBackground = 0x000000;
constexpr int kNear = 40 * 40;

// The masked red square with its colour turned to green: green inside the circle only.
TEST(ColorEffectRender, AMaskedSpriteIsRecolouredInsideItsMaskOnly) {
    engine::Materials::Reset();
    SpriteMask::ResetStencilIds();
    test::ScratchDir dir;
    {
        // The inner scope destroys the engine and its renderers before the final
        // Materials::Reset().
        auto offscreen = test::MakeOffscreenEngine(300, 3.0f);
        if (!offscreen) GTEST_SKIP() << "no GL context can be created here (see the log); skipped";
        engine::SpriteRenderer& renderer = test::CircleMaskedRedSquare(*offscreen, dir);
        auto& change = renderer.gameObject().AddComponent<ZorelFxColorChange>();
        change.CurrentSpriteRenderer = renderer;
        // Red has hue 0 and green 120, so the shift counts backwards: 0 - 240 = -240, which is 120
        // on the circle.
        change.HueShift = 240;
        change.CallUpdate();
        const test::WorldProbe probes[] = {
            {"centre", {0, 0}, kGreen},
            {"inside the rim", {1.3f, 0}, kGreen},
            {"square's corner, outside the circle", {1.8f, 1.8f}, kBackground},
            {"outside both", {2.7f, 0}, kBackground},
        };
        test::ExpectFrameColours(*offscreen, probes, kNear);
    }
    engine::Materials::Reset();
}

}  // namespace
}  // namespace shell
