/*
 * Keeps a table of stencil traits keyed by shader name, and registers the mask shader names with
 * the GL renderer as aliases of the default sprite shader.
 */
#include "engine/render/mask_shaders.h"

#include <array>

#include "engine/render/gl_renderer.h"
#include "engine/render/material.h"

namespace engine {
namespace {

constexpr std::array<ShaderStencilTraits, 4> kShaderTraits{{
    {kDefaultSpriteShader, false, true, false},
    {kMaskShader, true, true, true},
    {kMaskedSpriteShader, false, true, true},
    {kClearStencilShader, true, false, false},
}};

}  // namespace

std::optional<ShaderStencilTraits> StencilTraitsOf(std::string_view shader) {
    // Names must match exactly; one outside the table gives none.
    for (const ShaderStencilTraits& traits : kShaderTraits) {
        if (traits.shader == shader) return traits;
    }
    return std::nullopt;
}

void RegisterMaskShaders(GlRenderer& renderer) {
    // The default shader is the alias target, so it has a table row but no alias.
    for (const std::string_view shader : {kMaskShader, kMaskedSpriteShader, kClearStencilShader})
        renderer.RegisterShaderAlias(shader, kDefaultSpriteShader);
}

}  // namespace engine
