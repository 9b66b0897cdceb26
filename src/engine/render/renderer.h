#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "engine/math.h"
#include "engine/render/draw_command.h"
#include "engine/render/image.h"
#include "engine/render/texture_id.h"

namespace engine {

class Camera2D;
class SortingLayers;

// What the engine draws through. Backends sit side by side (GL, null); game code can't tell which
// one runs. Textures are made from CPU images and named by opaque ids.
class Renderer {
public:
    virtual ~Renderer() = default;

    // A texture with the image's pixels; TextureId::None (and a log line) when it can't be made.
    [[nodiscard]] virtual TextureId CreateTexture(const Image& image, std::string_view name) = 0;
    // Replaces the pixels of a texture (same or new size), e.g. a glyph atlas that grew.
    virtual void UpdateTexture(TextureId texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // Clears to `clear`, then draws `commands` after sorting them in place into draw order
    // (layer draw index, order, sequence), seen through `camera`.
    virtual void Render(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                        const SortingLayers& layers) = 0;
    // The pixels of the last rendered frame, top row first; none when the backend has no pixels.
    [[nodiscard]] virtual std::optional<Image> ReadPixels() = 0;

    // False for the null backend: no GPU, no pixels.
    [[nodiscard]] virtual bool HasPixels() const = 0;

    // The last frame as a PNG; false (and a log line) when there are no pixels or the write fails.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& path);
};

}  // namespace engine
