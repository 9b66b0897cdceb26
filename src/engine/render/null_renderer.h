#pragma once
#include <vector>

#include "engine/render/camera_2d.h"
#include "engine/render/renderer.h"

namespace engine {

// The headless backend: no GPU. Textures are ids with remembered sizes; each Render records the
// sorted commands so tests can read what would have been drawn.
class NullRenderer final : public Renderer {
public:
    struct TextureInfo {
        int width = 0;
        int height = 0;
        bool alive = false;
    };

    [[nodiscard]] TextureId CreateTexture(const Image& image, std::string_view name) override;
    void UpdateTexture(TextureId texture, const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    void Render(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                const SortingLayers& layers) override;
    [[nodiscard]] std::optional<Image> ReadPixels() override { return std::nullopt; }
    [[nodiscard]] bool HasPixels() const override { return false; }

    // The last frame's commands in draw order.
    [[nodiscard]] const std::vector<DrawCommand>& LastFrame() const { return _lastFrame; }
    [[nodiscard]] const Camera2D& LastCamera() const { return _lastCamera; }
    [[nodiscard]] Color LastClearColor() const { return _lastClear; }
    [[nodiscard]] int FrameCount() const { return _frames; }
    [[nodiscard]] std::optional<TextureInfo> Texture(TextureId texture) const;
    [[nodiscard]] int LiveTextureCount() const;

private:
    std::vector<TextureInfo> _textures{TextureInfo{}};  // index = id; slot 0 is TextureId::None
    std::vector<DrawCommand> _lastFrame;
    Camera2D _lastCamera;
    Color _lastClear;
    int _frames = 0;
};

}  // namespace engine
