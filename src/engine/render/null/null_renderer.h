#pragma once
#include "engine/render/camera_2d.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_batcher.h"

#include <vector>

namespace engine {

// The headless backend: no GPU. Textures are ids with remembered sizes; each Render records the
// sorted commands and counts the batches a GPU would draw, and every pixel upload is recorded, so
// tests can read what would have been drawn and sent.
class NullRenderer final : public Renderer {
public:
    struct TextureInfo {
        int width = 0;
        int height = 0;
        bool alive = false;
    };
    // Pixels sent to a texture: the region, in texture pixels with y from the bottom.
    struct Upload {
        TextureId texture = TextureId::None;
        Rect pixels;
    };

    [[nodiscard]] TextureId CreateTexture(const Image& image, std::string_view name) override;
    [[nodiscard]] TextureId CreateBlankTexture(int width, int height,
                                               std::string_view name) override;
    void UpdateTexture(TextureId texture, const Image& image) override;
    void UpdateTextureRegion(TextureId texture, int x, int y, const Image& pixels) override;
    void GrowTexture(TextureId texture, int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    void Render(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                const SortingLayers& layers) override;
    [[nodiscard]] std::optional<Image> ReadPixels() override { return std::nullopt; }
    [[nodiscard]] int LastDrawCalls() const override { return _lastDrawCalls; }
    [[nodiscard]] bool HasPixels() const override { return false; }

    // The last frame's commands in draw order.
    [[nodiscard]] const std::vector<DrawCommand>& LastFrame() const { return _lastFrame; }
    [[nodiscard]] const Camera2D& LastCamera() const { return _lastCamera; }
    [[nodiscard]] Color LastClearColor() const { return _lastClear; }
    [[nodiscard]] int FrameCount() const { return _frames; }
    [[nodiscard]] std::optional<TextureInfo> Texture(TextureId texture) const;
    [[nodiscard]] int LiveTextureCount() const;
    // Every upload since the start, oldest first.
    [[nodiscard]] const std::vector<Upload>& Uploads() const { return _uploads; }

private:
    [[nodiscard]] TextureInfo* Find(TextureId texture);

    std::vector<TextureInfo> _textures{TextureInfo{}};  // index = id; slot 0 is TextureId::None
    std::vector<Upload> _uploads;
    SpriteBatcher _batcher;
    int _lastDrawCalls = 0;
    std::vector<DrawCommand> _lastFrame;
    Camera2D _lastCamera;
    Color _lastClear;
    int _frames = 0;
};

}  // namespace engine
