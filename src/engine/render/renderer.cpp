/*
 * Turns the last frame's pixels into a PNG file, failing when the active renderer has none to
 * give.
 */
#include "engine/render/renderer.h"

#include "engine/util/log.h"

namespace engine {

bool Renderer::SaveScreenshot(const std::filesystem::path& path) {
    auto pixels = ReadPixels();
    if (!pixels) {
        LogError("screenshot: this renderer has no pixels to save to ", path.string());
        return false;
    }
    return SavePng(*pixels, path);
}

}  // namespace engine
