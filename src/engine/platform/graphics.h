#pragma once
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/util/math.h"

#include <memory>

namespace engine {

// A window with its GL renderer, or the null renderer alone when headless or when GL can't start.
// The renderer is declared last so it dies before the context it uses.
struct Graphics {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Vec2 logicalSize{540, 960};

    [[nodiscard]] bool IsHeadless() const { return window == nullptr; }
    // The window's drawable pixels, or the logical size when headless.
    [[nodiscard]] Vec2 DrawableSize() const;
};

// With `headless`, or when the window or GL fails (logged with SDL's or GL's message), gives
// the null renderer; never returns without a renderer.
[[nodiscard]] Graphics OpenGraphics(const WindowOptions& options, bool headless);

}  // namespace engine
