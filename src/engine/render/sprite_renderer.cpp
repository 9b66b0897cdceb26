#include "engine/render/sprite_renderer.h"

#include "engine/render/material.h"
#include "engine/render/materials.h"
#include "engine/render/sprite_cache.h"

namespace engine {

void SpriteRenderer::AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) {
    // The atlas page may have grown or the sprite been rasterised again for a new density.
    if (context.sprites != nullptr) _sprite = context.sprites->Refresh(_sprite);
    if (_sprite.IsEmpty()) return;
    DrawCommand command = BaseCommand();
    // Nothing to draw: no pixel would change, and a software rasteriser shades every one of them.
    if (!command.stencil.write && (_sprite.clear || _color.a * 255.0f < 0.5f)) {
        const std::string_view shader =
            Materials::Instance().GetOrDefault(command.material).Shader();
        if (shader == kDefaultSpriteShader || shader == kMaskedSpriteShader) return;
    }
    command.texture = _sprite.texture;
    command.uv = _sprite.UvRect();
    command.size = _sprite.WorldSize();
    command.pivot = _sprite.pivot;
    command.color = _color;
    command.flipX = _flipX;
    command.flipY = _flipY;
    command.opaque =
        _sprite.opaque && _color.a >= 1.0f && command.stencil.colorWrite &&
        !command.stencil.write &&
        Materials::Instance().GetOrDefault(command.material).Shader() == kDefaultSpriteShader;
    out.push_back(command);
}

}  // namespace engine
