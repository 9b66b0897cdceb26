#include "engine/platform/graphics.h"
#include <cstdio>
#include <time.h>

#include "engine/util/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/null_renderer.h"

namespace engine {

Vec2 Graphics::DrawableSize() const {
    if (window) return window->DrawableSize();
    return logicalSize;
}

Graphics OpenGraphics(const WindowOptions& options, bool headless) {
    Graphics graphics;
    graphics.logicalSize = {static_cast<float>(options.width), static_cast<float>(options.height)};
    if (!headless) {
        graphics.window = Window::Create(options);
        if (graphics.window) {
            std::fprintf(stderr,"T window %.1f\n",[]{timespec t;clock_gettime(CLOCK_MONOTONIC,&t);return t.tv_sec*1e3+t.tv_nsec/1e6;}());
            graphics.renderer = GlRenderer::Create();
            if (!graphics.renderer) graphics.window.reset();
        }
    }
    if (!graphics.renderer) graphics.renderer = std::make_unique<NullRenderer>();
    return graphics;
}

}  // namespace engine
