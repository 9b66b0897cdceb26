/*
 * Recolours sprites on the GPU with one fragment program and repeats its formula on the CPU.
 * ColorEffect::Of reads a material's parameters and ApplyColorEffect runs a single texel through
 * them, using HSV helpers that must stay in step with the ones in the shader text.
 * RegisterColorEffectShaders ties the program to three shader names and gives each its default
 * properties, built from the same two constants that Of falls back on.
 */
#include "engine/render/color_effect.h"

#include "engine/render/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Mirrors ApplyColorEffect line by line; a change to one is a change to both (a test compares
// drawn pixels with the CPU formula).
constexpr std::string_view kColorEffectFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform float uAlphaClip;
uniform float _Alpha;
uniform float _Tolerance;
uniform float _HueShift;
uniform float _Sat;
uniform float _Val;
uniform float _EffectAmount;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

vec3 RgbToHsv(vec3 c) {
    float top = max(c.r, max(c.g, c.b));
    float delta = top - min(c.r, min(c.g, c.b));
    float h = 0.0;
    if (delta > 0.0) {
        if (top == c.r) h = mod((c.g - c.b) / delta, 6.0);
        else if (top == c.g) h = (c.b - c.r) / delta + 2.0;
        else h = (c.r - c.g) / delta + 4.0;
    }
    return vec3(h / 6.0, top > 0.0 ? delta / top : 0.0, top);
}

vec3 HsvToRgb(vec3 c) {
    vec3 k = clamp(abs(mod(c.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return c.z * mix(vec3(1.0), k, c.y);
}

void main() {
    // Textures are premultiplied; the effect works on the straight colour.
    vec4 texel = texture(uTexture, vUv);
    vec3 rgb = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
    vec3 hsv = RgbToHsv(rgb);
    hsv.x = fract(hsv.x - _HueShift / 360.0);
    hsv.y = clamp(hsv.y * _Sat, 0.0, 1.0);
    hsv.z = hsv.z * _Val;
    rgb = mix(rgb, clamp(HsvToRgb(hsv), 0.0, 1.0), clamp(_Tolerance, 0.0, 1.0));
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = mix(rgb, vec3(grey), clamp(_EffectAmount, 0.0, 1.0));
    float alpha = texel.a * clamp(1.0 - _Alpha, 0.0, 1.0);
    fragColor = vec4(rgb * alpha, alpha) * vColor;
    if (fragColor.a < uAlphaClip) discard;
}
)";

// GLSL's mod: the result takes the sign of y.
float GlslMod(float x, float y) {
    // std::fmod would keep the sign of x instead; here -1 mod 6 gives -1 + 6 = 5, which keeps hues
    // within the positive turn.
    return x - y * std::floor(x / y);
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

struct Hsv {
    float h = 0;  // 0..1 of a turn
    float s = 0;
    float v = 0;
};

// `top` is a copy of one channel, so comparing with == finds the largest, red first on a tie.
// Magenta (1, 0, 1) takes the red branch: (0 - 1) / 1 = -1 wraps to 5, a hue of 5/6. Greys have
// delta 0 and keep hue and saturation at 0.
Hsv RgbToHsv(float r, float g, float b) {
    const float top = std::max({r, g, b});
    const float delta = top - std::min({r, g, b});
    float h = 0.0f;
    if (delta > 0.0f) {
        if (top == r) {
            h = GlslMod((g - b) / delta, 6.0f);
        } else if (top == g) {
            h = (b - r) / delta + 2.0f;
        } else {
            h = (r - g) / delta + 4.0f;
        }
    }
    return {h / 6.0f, top > 0.0f ? delta / top : 0.0f, top};
}

// One channel of HsvToRgb; `offset` is 0 for red, 4 for green, 2 for blue.
float HsvChannel(const Hsv& c, float offset) {
    // Pure red (h = 0): the red channel gives |0 - 3| - 1 = 2, clamped to 1; green gives |4 - 3| -
    // 1 = 0, and blue |2 - 3| - 1 = 0.
    const float k =
        std::clamp(std::abs(GlslMod(c.h * 6.0f + offset, 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    return c.v * Mix(1.0f, k, c.s);
}

// A parameter added to ColorEffect needs a line here and in Of: a uniform that nothing sets keeps
// the value the last material left in the shared program.
std::vector<Material::Property> PropertiesOf(const ColorEffect& effect) {
    return {{std::string(kAlphaProperty), effect.transparency},
            {std::string(kToleranceProperty), effect.tolerance},
            {std::string(kHueShiftProperty), effect.hueShiftDegrees},
            {std::string(kSaturationProperty), effect.saturation},
            {std::string(kValueProperty), effect.value},
            {std::string(kEffectAmountProperty), effect.grayAmount}};
}

constexpr ColorEffect kPlain{};
constexpr ColorEffect kGrey{.grayAmount = 1.0f};

}  // namespace

ColorEffect ColorEffect::Of(const Material& material) {
    const ColorEffect base = material.Shader() == kGrayScaleShader ? kGrey : kPlain;
    return {
        .transparency = material.GetFloat(kAlphaProperty).value_or(base.transparency),
        .tolerance = material.GetFloat(kToleranceProperty).value_or(base.tolerance),
        .hueShiftDegrees = material.GetFloat(kHueShiftProperty).value_or(base.hueShiftDegrees),
        .saturation = material.GetFloat(kSaturationProperty).value_or(base.saturation),
        .value = material.GetFloat(kValueProperty).value_or(base.value),
        .grayAmount = material.GetFloat(kEffectAmountProperty).value_or(base.grayAmount),
    };
}

Color ApplyColorEffect(Color texel, const ColorEffect& effect) {
    Hsv hsv = RgbToHsv(texel.r, texel.g, texel.b);
    const float turned = hsv.h - effect.hueShiftDegrees / 360.0f;
    // Brings the hue back into 0..1: red turned by 240 is 0 - 0.667, and subtracting its floor of
    // -1 leaves 0.333, green.
    hsv.h = turned - std::floor(turned);
    hsv.s = std::clamp(hsv.s * effect.saturation, 0.0f, 1.0f);
    // Not clamped, so a factor above 1 can push channels past 1; the clamps below catch that
    // before the mix.
    hsv.v *= effect.value;
    const float share = std::clamp(effect.tolerance, 0.0f, 1.0f);
    float r = Mix(texel.r, std::clamp(HsvChannel(hsv, 0.0f), 0.0f, 1.0f), share);
    float g = Mix(texel.g, std::clamp(HsvChannel(hsv, 4.0f), 0.0f, 1.0f), share);
    float b = Mix(texel.b, std::clamp(HsvChannel(hsv, 2.0f), 0.0f, 1.0f), share);
    // Taken before any channel is overwritten, so all three move towards the same grey.
    const float grey = 0.299f * r + 0.587f * g + 0.114f * b;
    const float greyShare = std::clamp(effect.grayAmount, 0.0f, 1.0f);
    r = Mix(r, grey, greyShare);
    g = Mix(g, grey, greyShare);
    b = Mix(b, grey, greyShare);
    return {r, g, b, texel.a * std::clamp(1.0f - effect.transparency, 0.0f, 1.0f)};
}

std::span<const Material::Property> ColorEffectDefaults(std::string_view shader) {
    // Built on the first call and kept for the run, so the returned spans stay valid.
    static const std::vector<Material::Property> plain = PropertiesOf(kPlain);
    static const std::vector<Material::Property> grey = PropertiesOf(kGrey);
    if (shader == kGrayScaleShader) return grey;
    if (shader == kColorChangeShader || shader == kColorEffectShader) return plain;
    return {};
}

void RegisterColorEffectShaders(GlRenderer& renderer) {
    renderer.RegisterLazyShader(kColorEffectShader, GlRenderer::SpriteVertexShader(),
                                kColorEffectFragmentShader);
    for (const std::string_view alias : {kColorChangeShader, kGrayScaleShader})
        renderer.RegisterShaderAlias(alias, kColorEffectShader);
    // Defaults are looked up by the name the material uses, not by the alias's target, so each
    // name needs its own set.
    for (const std::string_view shader : {kColorEffectShader, kColorChangeShader, kGrayScaleShader})
        renderer.SetShaderDefaults(shader, ColorEffectDefaults(shader));
}

}  // namespace engine
