/*
 * Stands in for a GPU by keeping records: texture sizes in a list indexed by id, a log of pixel
 * uploads, and the last frame's commands, camera and clear colour. Destroyed textures keep their
 * slot and are only marked dead, so ids aren't reused. Updates to an unknown or dead texture are
 * ignored and leave no upload in the log.
 */
#include "engine/render/null/null_renderer.h"

#include <algorithm>

namespace engine {

TextureId NullRenderer::CreateTexture(const Image& image, std::string_view name) {
    const TextureId texture = CreateBlankTexture(image.width, image.height, name);
    _uploads.push_back(
        {texture, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)}});
    return texture;
}

// Logs no upload, since no pixels are sent; CreateTexture adds that entry itself.
TextureId NullRenderer::CreateBlankTexture(int width, int height, std::string_view /*name*/) {
    _textures.push_back({width, height, true});
    return static_cast<TextureId>(_textures.size() - 1);
}

// The pointer leads into the texture list, so creating another texture may invalidate it.
NullRenderer::TextureInfo* NullRenderer::Find(TextureId texture) {
    const auto index = static_cast<std::size_t>(texture);
    if (index == 0 || index >= _textures.size() || !_textures[index].alive) return nullptr;
    return &_textures[index];
}

void NullRenderer::UpdateTexture(TextureId texture, const Image& image) {
    TextureInfo* info = Find(texture);
    if (info == nullptr) return;
    // A full update also takes on the image's size, larger or smaller.
    info->width = image.width;
    info->height = image.height;
    _uploads.push_back(
        {texture, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)}});
}

void NullRenderer::UpdateTextureRegion(TextureId texture, int x, int y, const Image& pixels) {
    const TextureInfo* info = Find(texture);
    // A region has to fit whole; nothing is clipped. In a texture 64 wide, x = 60 with 8 pixels
    // reaches 68 and is dropped.
    if (info == nullptr || x < 0 || y < 0 || x + pixels.width > info->width ||
        y + pixels.height > info->height) {
        return;
    }
    _uploads.push_back({texture,
                        {static_cast<float>(x), static_cast<float>(y),
                         static_cast<float>(pixels.width), static_cast<float>(pixels.height)}});
}

void NullRenderer::GrowTexture(TextureId texture, int width, int height) {
    TextureInfo* info = Find(texture);
    if (info == nullptr) return;
    // Each side only grows: 256 x 128 asked to become 256 x 64 stays as it is.
    info->width = std::max(info->width, width);
    info->height = std::max(info->height, height);
}

void NullRenderer::DestroyTexture(TextureId texture) {
    const auto index = static_cast<std::size_t>(texture);
    if (index == 0 || index >= _textures.size()) return;
    _textures[index].alive = false;
}

void NullRenderer::Render(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                          const SortingLayers& layers) {
    // Sorts the caller's span in place, and has to come before Build so that the batches are
    // counted in draw order.
    SortForDrawing(commands, layers);
    _batcher.Build(commands);
    _lastDrawCalls = static_cast<int>(_batcher.Batches().size());
    // Copied because the span belongs to the caller and may not outlive this call.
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
