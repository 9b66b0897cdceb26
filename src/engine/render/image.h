#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// CPU pixels, RGBA8 rows top-down, straight (not premultiplied) alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    float scale = 1.0f;  // times its natural size: an SVG rasterised larger, 1 for bitmaps

    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y), y from the top; no bounds check beyond an assert.
    [[nodiscard]] std::uint32_t PixelRgba(int x, int y) const;
};

// PNG or SVG (by content, not name) through SDL2_image. An SVG is rasterised at `scale` times its
// own size; a bitmap ignores the scale. None (and one log line naming the path) when unreadable.
[[nodiscard]] std::optional<Image> LoadImageFile(const std::filesystem::path& path,
                                                 float scale = 1.0f);

// Writes a PNG; false (and a log line) on failure.
[[nodiscard]] bool SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
