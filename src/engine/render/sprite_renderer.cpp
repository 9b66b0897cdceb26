#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& /*context*/) {
    if (_sprite.IsEmpty()) return;
    DrawCommand command = BaseCommand();
    command.texture = _sprite.texture;
    command.uv = _sprite.UvRect();
    command.size = _sprite.WorldSize();
    command.pivot = _sprite.pivot;
    command.color = _color;
    command.flipX = _flipX;
    command.flipY = _flipY;
    out.push_back(command);
}

}  // namespace engine
