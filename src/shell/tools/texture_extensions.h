#pragma once
#include "engine/render/image.h"

namespace shell {

struct TextureExtensions final {
    // The picture redrawn at width x height with bilinear filtering; a side below 2 becomes 1.
    [[nodiscard]] static engine::Image ResizePro(const engine::Image& texture, int width,
                                                 int height);
};

}  // namespace shell
