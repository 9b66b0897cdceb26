/*
 * Pins down the CPU colour-effect formula, how a material's properties become its inputs, and when
 * two materials count as drawing alike. The formula is checked one texel at a time against
 * expected colours. ColorEffect::Of is then checked to combine values set on a material with its
 * shader's defaults, and DrawsLike is compared in both directions over materials that differ from
 * a base in one respect.
 */
#include "engine/render/color_effect.h"

#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
// Red's weight in the grey sum; the cases below also rely on 0.587 for green and 0.114 for blue.
constexpr float kLuminanceOfRed = 0.299f;

void ExpectNear(Color actual, Color expected) {
    constexpr float kTolerance = 1e-4f;
    EXPECT_NEAR(actual.r, expected.r, kTolerance);
    EXPECT_NEAR(actual.g, expected.g, kTolerance);
    EXPECT_NEAR(actual.b, expected.b, kTolerance);
    EXPECT_NEAR(actual.a, expected.a, kTolerance);
}

TEST(ColorEffect, TheFormulaOnKnownColours) {
    struct Case {
        const char* name;
        Color texel;
        ColorEffect effect;
        Color expected;
    };
    // Each effect names only the fields it changes; the rest keep the defaults, which the first
    // case shows leave a texel as it is. A positive hue shift runs from red to blue to green.
    // Tolerance 0.5 averages red with its green result to (0.5, 0.5, 0). Half grey of blue adds
    // 0.5 * 0.114 = 0.057 to each halved channel, giving 0.557 in blue. Grey after a turn to green
    // yields 0.587, not red's 0.299, which fixes the order of the steps. Transparency 0.25 keeps
    // three quarters of the alpha: 0.8 * 0.75 = 0.6.
    const Case cases[] = {
        {"defaults change nothing", {0.2f, 0.5f, 0.7f, 1}, {}, {0.2f, 0.5f, 0.7f, 1}},
        {"a full turn keeps red", kRed, {.hueShiftDegrees = 360}, kRed},
        {"red turned by 240 is green", kRed, {.hueShiftDegrees = 240}, kGreen},
        {"red turned by 120 is blue", kRed, {.hueShiftDegrees = 120}, kBlue},
        {"green turned by 120 is red", kGreen, {.hueShiftDegrees = 120}, kRed},
        {"a negative turn goes the other way", kRed, {.hueShiftDegrees = -120}, kGreen},
        {"brightness 0 is black", kRed, {.value = 0}, kBlack},
        {"brightness over 1 clamps", {0.5f, 0, 0, 1}, {.value = 4}, kRed},
        {"saturation 0 leaves the value: white", kRed, {.saturation = 0}, kWhite},
        {"half saturation of red", kRed, {.saturation = 0.5f}, {1, 0.5f, 0.5f, 1}},
        {"tolerance mixes the change in",
         kRed,
         {.tolerance = 0.5f, .hueShiftDegrees = 240},
         {0.5f, 0.5f, 0, 1}},
        {"tolerance 0 keeps the colour", kRed, {.tolerance = 0, .value = 0}, kRed},
        {"grey of pure red is its luminance",
         kRed,
         {.grayAmount = 1},
         {kLuminanceOfRed, kLuminanceOfRed, kLuminanceOfRed, 1}},
        {"grey of white stays white", kWhite, {.grayAmount = 1}, kWhite},
        {"half grey of blue", kBlue, {.grayAmount = 0.5f}, {0.057f, 0.057f, 0.557f, 1}},
        {"grey after the hue turn",
         kRed,
         {.hueShiftDegrees = 240, .grayAmount = 1},
         {0.587f, 0.587f, 0.587f, 1}},
        {"transparency scales alpha", {1, 0, 0, 0.8f}, {.transparency = 0.25f}, {1, 0, 0, 0.6f}},
        {"black stays black under any hue",
         kBlack,
         {.hueShiftDegrees = 77, .saturation = 2},
         kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(ApplyColorEffect(c.texel, c.effect), c.expected);
    }
}

TEST(ColorEffect, MaterialsFillWhatTheyLackFromTheirShader) {
    Material grey("grey", std::string(kGrayScaleShader));
    // Nothing has been set yet, so the full grey amount comes from the shader; the value set next
    // must win over it.
    EXPECT_EQ(ColorEffect::Of(grey).grayAmount, 1.0f);
    grey.SetFloat(kEffectAmountProperty, 0.25f);
    EXPECT_EQ(ColorEffect::Of(grey).grayAmount, 0.25f);

    Material change("change", std::string(kColorChangeShader));
    change.SetFloat(kHueShiftProperty, 90.0f);
    const ColorEffect effect = ColorEffect::Of(change);
    // Here the unset grey amount is 0, unlike under the grey shader, so a hue material does not
    // turn grey.
    EXPECT_EQ(effect.grayAmount, 0.0f);
    EXPECT_EQ(effect.hueShiftDegrees, 90.0f);
    EXPECT_EQ(effect.saturation, 1.0f);

    for (const std::string_view shader : {kColorEffectShader, kColorChangeShader, kGrayScaleShader})
        EXPECT_EQ(ColorEffectDefaults(shader).size(), 6u) << shader;
    EXPECT_TRUE(ColorEffectDefaults(kDefaultSpriteShader).empty());
}

TEST(Material, DrawsLikeAnotherWithTheSameShaderQueueTextureAndValues) {
    const auto make = [](std::string name, std::string_view shader, float hue, float sat) {
        Material material(std::move(name), std::string(shader));
        material.SetFloat(kHueShiftProperty, hue);
        material.SetFloat(kSaturationProperty, sat);
        return material;
    };
    const Material base = make("a", kColorChangeShader, 120, 2);
    // Built by hand because make sets the hue first; this one sets the saturation first.
    Material reordered("b", std::string(kColorChangeShader));
    reordered.SetFloat(kSaturationProperty, 2);
    reordered.SetFloat(kHueShiftProperty, 120);
    Material queued = make("c", kColorChangeShader, 120, 2);
    queued.SetRenderQueue(3100);
    Material textured = make("d", kColorChangeShader, 120, 2);
    textured.SetMainTexture(static_cast<TextureId>(4));
    Material extra = make("e", kColorChangeShader, 120, 2);
    // Zero still counts as a difference: having the property at all sets this material apart from
    // the base.
    extra.SetInt("_Stencil", 0);
    // These three share a name, so only the value or the shader can explain their different
    // results.
    const Material renamed = make("x", kColorChangeShader, 120, 2);
    const Material otherValue = make("x", kColorChangeShader, 121, 2);
    const Material otherShader = make("x", kGrayScaleShader, 120, 2);
    struct Case {
        const char* name;
        // A reference, so the materials above must outlive the table.
        const Material& other;
        bool alike;
    };
    const Case cases[] = {
        {"another name, same values", renamed, true},
        {"same values set in another order", reordered, true},
        {"another value", otherValue, false},
        {"another shader", otherShader, false},
        {"another queue", queued, false},
        {"another texture", textured, false},
        {"one more property", extra, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base.DrawsLike(c.other), c.alike);
        // Asked the other way round too: a comparison that walked only one side's properties could
        // miss the extra one.
        EXPECT_EQ(c.other.DrawsLike(base), c.alike);
    }
}

}  // namespace
}  // namespace engine
