#pragma once
#include "engine/render/material.h"

#include <optional>
#include <string_view>

namespace engine {

class GlRenderer;

// The stencil-mask shaders materials name. They draw like the sprite shader; what sets them apart
// is fixed-function stencil state, which the material's properties and these traits decide.
inline constexpr std::string_view kMaskShader = "SpriteMask/Mask";
inline constexpr std::string_view kClearStencilShader = "SpriteMask/ClearStencil";

// How quads of a shader meet the stencil buffer besides the material's test.
struct ShaderStencilTraits {
    std::string_view shader;
    bool writesStencil = false;   // a passing fragment stores the reference
    bool drawsColour = true;      // false: only the stencil changes, whatever "_ColorMask" says
    bool readsStencilProperties;  // the shader tests "_Stencil" with "_StencilComp"
};

// None for a shader that is not one of ours.
[[nodiscard]] std::optional<ShaderStencilTraits> StencilTraitsOf(std::string_view shader);

// Makes the mask shaders known to `renderer`. They share the sprite shader's program, so this
// compiles nothing and costs start-up no time.
void RegisterMaskShaders(GlRenderer& renderer);

}  // namespace engine
