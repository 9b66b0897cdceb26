/*
 * Stands in for a GPU by keeping a table of texture sizes and a copy of the last frame's commands.
 * A texture's id is its index in that table; destroying one only clears its alive flag, so the
 * other ids stay valid and slots are not reused. Updates and lookups ignore slot 0, ids past the
 * end and dead slots.
 */
#include "engine/render/null_renderer.h"

#include <algorithm>

namespace engine {

TextureId NullRenderer::CreateTexture(const Image& image, std::string_view /*name*/) {
    _textures.push_back({image.width, image.height, true});
    return static_cast<TextureId>(_textures.size() - 1);
}

void NullRenderer::UpdateTexture(TextureId texture, const Image& image) {
    const auto index = static_cast<std::size_t>(texture);
    if (index == 0 || index >= _textures.size() || !_textures[index].alive) return;
    _textures[index].width = image.width;
    _textures[index].height = image.height;
}

void NullRenderer::DestroyTexture(TextureId texture) {
    const auto index = static_cast<std::size_t>(texture);
    if (index == 0 || index >= _textures.size()) return;
    _textures[index].alive = false;
}

void NullRenderer::Render(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                          const SortingLayers& layers) {
    // Sorts through the span, so the caller's own commands are reordered too. The copy comes after
    // it to hold draw order.
    SortForDrawing(commands, layers);
    _lastFrame.assign(commands.begin(), commands.end());
    _lastCamera = camera;
    _lastClear = clear;
    ++_frames;
}

std::optional<NullRenderer::TextureInfo> NullRenderer::Texture(TextureId texture) const {
    const auto index = static_cast<std::size_t>(texture);
    if (index == 0 || index >= _textures.size() || !_textures[index].alive) return std::nullopt;
    return _textures[index];
}

int NullRenderer::LiveTextureCount() const {
    return static_cast<int>(std::count_if(_textures.begin(), _textures.end(),
                                          [](const TextureInfo& t) { return t.alive; }));
}

}  // namespace engine
