#include "engine/render/gl/mask_shaders.h"

#include "engine/render/color_effect.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/material.h"

#include <array>

namespace engine {
namespace {

// The colour effects take a mask's stencil test like the masked sprite shader does, so a sprite
// can be masked and recoloured at once.
constexpr std::array<ShaderStencilTraits, 7> kShaderTraits{{
    {kDefaultSpriteShader, false, true, false},
    {kColorEffectShader, false, true, true},
    {kColorChangeShader, false, true, true},
    {kGrayScaleShader, false, true, true},
    {kMaskShader, true, true, true},
    {kMaskedSpriteShader, false, true, true},
    {kClearStencilShader, true, false, false},
}};

}  // namespace

std::optional<ShaderStencilTraits> StencilTraitsOf(std::string_view shader) {
    for (const ShaderStencilTraits& traits : kShaderTraits) {
        if (traits.shader == shader) return traits;
    }
    return std::nullopt;
}

void RegisterMaskShaders(GlRenderer& renderer) {
    for (const std::string_view shader : {kMaskShader, kMaskedSpriteShader, kClearStencilShader})
        renderer.RegisterShaderAlias(shader, kDefaultSpriteShader);
}

}  // namespace engine
