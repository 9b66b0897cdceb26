/*
 * Opens the window before the renderer, because GL needs its context, and falls back to the null
 * renderer when either step fails.
 */
#include "engine/platform/graphics.h"

#include "engine/render/gl/gl_renderer.h"
#include "engine/render/null/null_renderer.h"
#include "engine/util/log.h"

namespace engine {

Vec2 Graphics::DrawableSize() const {
    if (window) return window->DrawableSize();
    return logicalSize;
}

Graphics OpenGraphics(const WindowOptions& options, bool headless) {
    Graphics graphics;
    // Set before anything can fail, so a headless result still reports the requested size.
    graphics.logicalSize = {static_cast<float>(options.width), static_cast<float>(options.height)};
    if (!headless) {
        graphics.window = Window::Create(options);
        if (graphics.window) {
            auto gl = GlRenderer::Create();
            if (gl) {
                const bool kept = graphics.window->KeepsBackBuffer();
                LogInfo("window: ", kept ? "a swap keeps the frame: frames repaint what changed"
                                         : "a swap loses the frame: frames repaint whole");
                gl->SetBackBufferKept(kept);
                graphics.renderer = std::move(gl);
            } else {
                // Without its window the result counts as headless, and DrawableSize falls back to
                // the logical size.
                graphics.window.reset();
            }
        }
    }
    // Reached without a renderer when headless, without a window, or without GL.
    if (!graphics.renderer) graphics.renderer = std::make_unique<NullRenderer>();
    return graphics;
}

}  // namespace engine
