#pragma once
#include "engine/render/draw_command.h"
#include "engine/render/image.h"
#include "engine/render/texture_id.h"
#include "engine/util/math.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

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
    // A fully transparent texture, to be filled region by region (atlases).
    [[nodiscard]] virtual TextureId CreateBlankTexture(int width, int height,
                                                       std::string_view name) = 0;
    // Replaces the pixels of a texture (same or new size).
    virtual void UpdateTexture(TextureId texture, const Image& image) = 0;
    // Writes `pixels` with its bottom-left corner at texture pixel (x, y), y from the bottom; the
    // rest of the texture is untouched. A region that doesn't fit is refused with a log line.
    // The region is one no earlier draw sampled (an atlas's fresh space, kept apart from its
    // neighbours by their gutters): a frame kept from before stays right, and whatever shows the
    // new pixels is a new draw command, repainted as one.
    virtual void UpdateTextureRegion(TextureId texture, int x, int y, const Image& pixels) = 0;
    // Enlarges a texture in place (same id). Pixels keep their place counted from the bottom-left
    // corner; the new area is transparent. Smaller sizes are ignored.
    virtual void GrowTexture(TextureId texture, int width, int height) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // Clears to `clear`, then draws `commands` after sorting them in place into draw order
    // (layer draw index, order, sequence), seen through `camera`.
    virtual void Render(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                        const SortingLayers& layers) = 0;
    // Like Render, but only the pixels of `worldAreas` need to change: a backend that keeps the
    // last frame repaints just them (the same pixels a whole repaint gives there); one that
    // doesn't, or whose kept frame is stale (textures changed, a new size), repaints it all.
    virtual void RenderArea(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                            const SortingLayers& layers, std::span<const Rect> worldAreas) {
        (void)worldAreas;
        Render(commands, camera, clear, layers);
    }
    // Pixels the last Render or RenderArea repainted (the backend that draws nothing: none).
    [[nodiscard]] virtual long LastRepaintedPixels() const { return 0; }
    // The pixels of the last rendered frame, top row first; none when the backend has no pixels.
    [[nodiscard]] virtual std::optional<Image> ReadPixels() = 0;

    // Draw calls the last Render issued (the null backend counts the ones it would have).
    [[nodiscard]] virtual int LastDrawCalls() const = 0;

    // False for the null backend: no GPU, no pixels.
    [[nodiscard]] virtual bool HasPixels() const = 0;

    // The last frame as a PNG; false (and a log line) when there are no pixels or the write fails.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& path);
};

}  // namespace engine
