/*
 * Resizes an RGBA image with bilinear filtering. Each result pixel is mapped back to a point in
 * the source, and each of its four channels is blended from the four source pixels around that
 * point. The source is left untouched.
 */
#include "shell/tools/texture_extensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace shell {

engine::Image TextureExtensions::ResizePro(const engine::Image& texture, int width, int height) {
    engine::Image resized;
    resized.width = width < 2 ? 1 : width;
    resized.height = height < 2 ? 1 : height;
    resized.rgba.assign(
        static_cast<std::size_t>(resized.width) * static_cast<std::size_t>(resized.height) * 4, 0);
    // An empty source has no pixels to clamp to, so the result stays transparent black at the size
    // asked for.
    if (texture.IsEmpty()) return resized;
    // Coordinates outside the picture read the nearest edge pixel, so the loops below may ask for
    // neighbours at -1 or at the width.
    const auto at = [&texture](int x, int y, int c) -> float {
        x = std::clamp(x, 0, texture.width - 1);
        y = std::clamp(y, 0, texture.height - 1);
        return texture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width) +
                             static_cast<std::size_t>(x)) *
                                4 +
                            static_cast<std::size_t>(c)];
    };
    // Source pixels per result pixel: above 1 when shrinking, below 1 when enlarging.
    const float sx = static_cast<float>(texture.width) / static_cast<float>(resized.width);
    const float sy = static_cast<float>(texture.height) / static_cast<float>(resized.height);
    for (int y = 0; y < resized.height; ++y) {
        // Sample at pixel centres, as a filtered draw does.
        const float fy = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
        // Floor, not a cast, because fy can be negative. Enlarging 2 rows to 4 gives sy = 0.5 and,
        // for row 0, fy = -0.25: y0 is -1 and ty 0.75, while a cast would give 0 and a negative
        // weight.
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < resized.width; ++x) {
            // Shrinking 4 columns to 2 gives sx = 2 and, for column 0, fx = 0.5: an even mix of
            // source columns 0 and 1.
            const float fx = (static_cast<float>(x) + 0.5f) * sx - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            for (int c = 0; c < 4; ++c) {
                // Blends along x on the upper and lower rows first, then between the two by ty.
                const float top = at(x0, y0, c) + (at(x0 + 1, y0, c) - at(x0, y0, c)) * tx;
                const float bottom =
                    at(x0, y0 + 1, c) + (at(x0 + 1, y0 + 1, c) - at(x0, y0 + 1, c)) * tx;
                const float value = top + (bottom - top) * ty;
                resized
                    .rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(resized.width) +
                           static_cast<std::size_t>(x)) *
                              4 +
                          static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
    return resized;
}

}  // namespace shell
