#pragma once
#include "engine/util/math.h"

#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Velmora";
    int width = 540;  // logical size; HiDPI screens give more drawable pixels
    int height = 960;
    bool hidden = false;  // offscreen renders and screenshots
};

// The SDL window with its OpenGL ES 3.0 context (8-bit stencil for masks), current on this thread
// while the window lives. Portrait, resizable, HiDPI aware; swaps with vsync on a real display.
class Window final {
public:
    // None when SDL video or the GL context can't start; SDL's message is logged and the caller
    // runs headless instead.
    [[nodiscard]] static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In window coordinates (points), as mouse events report them.
    [[nodiscard]] Vec2 WindowSize() const;
    // In pixels, what the renderer draws into.
    [[nodiscard]] Vec2 DrawableSize() const;
    void SwapBuffers();
    // True under SDL's offscreen or dummy driver (no display, no vsync).
    [[nodiscard]] bool IsOffscreen() const { return _offscreen; }
    // The SDL window id, for matching events.
    [[nodiscard]] unsigned Id() const;
    // A swap leaves the frame it showed in the back buffer (probed when the window opens).
    [[nodiscard]] bool KeepsBackBuffer() const { return _keepsBackBuffer; }

private:
    struct Handles;
    Window(std::unique_ptr<Handles> handles, bool offscreen);
    std::unique_ptr<Handles> _handles;
    bool _offscreen = false;
    bool _keepsBackBuffer = false;
};

}  // namespace engine
