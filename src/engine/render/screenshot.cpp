/*
 * Draws one frame and saves it, checking for pixels first so a headless run neither sorts the
 * commands nor renders.
 */
#include "engine/render/screenshot.h"

#include "engine/render/renderer.h"
#include "engine/util/log.h"

namespace engine {

bool RenderScreenshot(Renderer& renderer, std::span<DrawCommand> commands, const Camera2D& camera,
                      Color clear, const SortingLayers& layers, const std::filesystem::path& file) {
    if (!renderer.HasPixels()) {
        LogError("screenshot: no GL renderer (headless), so nothing is written to ", file.string());
        return false;
    }
    // Render comes first because SaveScreenshot reads back the last frame.
    renderer.Render(commands, camera, clear, layers);
    return renderer.SaveScreenshot(file);
}

}  // namespace engine
