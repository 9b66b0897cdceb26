#pragma once
#include "engine/render/material.h"
#include "engine/util/math.h"

#include <span>
#include <string_view>

namespace engine {

class GlRenderer;

// One sprite program recolours by hue, saturation and brightness and greys out, all from material
// properties: no recoloured copy of a texture is ever made. Two names draw with it; they differ
// only in what a material that lacks a property gets (the grey one greys by default).
inline constexpr std::string_view kColorEffectShader = "Sprites/ColorEffect";
inline constexpr std::string_view kColorChangeShader = "Sprites/ColorChange";
inline constexpr std::string_view kGrayScaleShader = "Sprites/GrayScale";

// The properties the program reads.
inline constexpr std::string_view kAlphaProperty = "_Alpha";  // transparency: 0 opaque, 1 clear
inline constexpr std::string_view kToleranceProperty = "_Tolerance";  // hue/sat/value share, 0..1
inline constexpr std::string_view kHueShiftProperty = "_HueShift";    // degrees, turned backwards
inline constexpr std::string_view kSaturationProperty = "_Sat";       // factor
inline constexpr std::string_view kValueProperty = "_Val";            // brightness factor
inline constexpr std::string_view kEffectAmountProperty = "_EffectAmount";  // grey share, 0..1

// The program's parameters; the defaults change nothing. The hue turns backwards: a shift of h
// moves red (0°) to 360° − h, so 360 (or 0) keeps it, 240 makes it green and 120 blue.
struct ColorEffect {
    float transparency = 0.0f;
    float tolerance = 1.0f;
    float hueShiftDegrees = 0.0f;
    float saturation = 1.0f;
    float value = 1.0f;
    float grayAmount = 0.0f;

    // The parameters a material of `shader` draws with (its defaults for what it lacks).
    [[nodiscard]] static ColorEffect Of(const Material& material);
};

// The shader's formula on the CPU, for tests and tools: a straight-alpha texel in, the texel the
// program draws out (straight alpha, before the vertex colour). Steps: to HSV, turn the hue, scale
// saturation (clamped to 0..1) and value, back to RGB clamped, mix that in by the tolerance, mix
// towards the Rec. 601 luminance (0.299, 0.587, 0.114) by the grey amount, scale alpha.
[[nodiscard]] Color ApplyColorEffect(Color texel, const ColorEffect& effect);

// The values a material of `shader` gets for the properties it lacks; empty for other shaders.
[[nodiscard]] std::span<const Material::Property> ColorEffectDefaults(std::string_view shader);

// Makes the colour-effect shaders known to `renderer`. The program compiles the first time a
// material draws with it, so start-up pays nothing for it.
void RegisterColorEffectShaders(GlRenderer& renderer);

}  // namespace engine
